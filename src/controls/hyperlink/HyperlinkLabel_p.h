#pragma once

#include "controls/hyperlink/ColorValue.h"
#include "platform/ClickDetector.h"

#include <QLabel>
#include <QPointF>

namespace uc::hyperlink {

// The label inside a Hyperlink: one line of text with the sizing, alignment, border
// and colour settings the control passes through, and plain notifications of its
// mouse events and caption changes for the control to act on.
class HyperlinkLabel final : public QLabel {
    Q_OBJECT

public:
    explicit HyperlinkLabel(QWidget* parent);

    QString Caption() const { return text(); }
    // Emits captionChanged, after sizing to the new text, when the text differs.
    void SetCaption(const QString& caption);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // 0 left, 1 right, 2 centre; the caller checks the range.
    qint16 TextAlignment() const { return alignment_; }
    void SetTextAlignment(qint16 alignment);
    // 0 flat, 1 three-dimensional.
    qint16 Appearance() const { return appearance_; }
    void SetAppearance(qint16 appearance);
    // 0 none, 1 single line.
    qint16 BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(qint16 borderStyle);
    ColorValue ForeColor() const { return foreColor_; }
    void SetForeColor(ColorValue color);
    ColorValue BackColor() const { return backColor_; }
    void SetBackColor(ColorValue color);
    // Applies a font with every attribute fixed, so that nothing is inherited from the
    // container behind the control's back.
    void SetLabelFont(const QFont& font);

    // Re-resolves the system colours, e.g. after the desktop's palette changed.
    void UpdateColors();

signals:
    void captionChanged();
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pos);
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pos);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pos);
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void UpdateFrame();
    void SizeToText();

    bool autoSize_ = true;
    qint16 alignment_ = 0;
    qint16 appearance_ = 1;
    qint16 borderStyle_ = 0;
    ColorValue foreColor_ = kColorActiveTitleBar;
    ColorValue backColor_ = kColorButtonFace;
    platform::ClickDetector clicks_;
};

} // namespace uc::hyperlink

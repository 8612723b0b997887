#include "HyperlinkLabel_p.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace uc::hyperlink {

HyperlinkLabel::HyperlinkLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setIndent(0);
    setMargin(0);
    // Moves without a button held begin the hover.
    setMouseTracking(true);
    SetTextAlignment(0);
    UpdateFrame();
    UpdateColors();
}

void HyperlinkLabel::SetCaption(const QString& caption) {
    if (caption == text()) {
        return;
    }
    setText(caption);
    SizeToText();
    emit captionChanged();
}

void HyperlinkLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    SizeToText();
}

void HyperlinkLabel::SetTextAlignment(qint16 alignment) {
    alignment_ = alignment;
    const Qt::Alignment horizontal = alignment == 1   ? Qt::AlignRight
                                     : alignment == 2 ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignTop);
}

void HyperlinkLabel::SetAppearance(qint16 appearance) {
    appearance_ = appearance;
    UpdateFrame();
}

void HyperlinkLabel::SetBorderStyle(qint16 borderStyle) {
    borderStyle_ = borderStyle;
    UpdateFrame();
}

void HyperlinkLabel::SetForeColor(ColorValue color) {
    foreColor_ = color;
    UpdateColors();
}

void HyperlinkLabel::SetBackColor(ColorValue color) {
    backColor_ = color;
    UpdateColors();
}

void HyperlinkLabel::SetLabelFont(const QFont& font) {
    QFont fixed = font;
    fixed.setResolveMask(QFont::AllPropertiesResolved);
    setFont(fixed);
    SizeToText();
}

void HyperlinkLabel::UpdateColors() {
    // System colours are looked up in the control's palette, which the label's own
    // overrides never touch.
    const QPalette source = parentWidget() != nullptr ? parentWidget()->palette() : palette();
    QPalette own = palette();
    const QColor fore = ToQColor(foreColor_, source);
    // The disabled group keeps the style's greyed text.
    own.setColor(QPalette::Active, QPalette::WindowText, fore);
    own.setColor(QPalette::Inactive, QPalette::WindowText, fore);
    const QColor back = ToQColor(backColor_, source);
    own.setColor(QPalette::Window, back);
    setPalette(own);
    // A link on its container's colour leaves the background to the container, which
    // may shade it (a group box does): a fill of the plain colour would stand out as a
    // box around the text.
    setAutoFillBackground(back != source.color(QPalette::Active, QPalette::Window));
}

void HyperlinkLabel::UpdateFrame() {
    if (borderStyle_ == 0) {
        setFrameStyle(QFrame::NoFrame);
    } else if (appearance_ == 0) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    }
    SizeToText();
}

void HyperlinkLabel::SizeToText() {
    if (!autoSize_) {
        return;
    }
    // Measured by hand rather than with sizeHint(), which never lets an empty label
    // shrink to nothing but the height of a line.
    const QFontMetrics metrics(font());
    QSize size = text().isEmpty() ? QSize(0, metrics.height()) : metrics.size(0, text());
    const int frame = frameWidth();
    size += QSize(2 * frame, 2 * frame);
    resize(size);
}

void HyperlinkLabel::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->buttons(), event->modifiers(), event->position());
    QLabel::mouseMoveEvent(event);
}

void HyperlinkLabel::mousePressEvent(QMouseEvent* event) {
    clicks_.Press(*event);
    emit mousePressed(event->button(), event->modifiers(), event->position());
    QLabel::mousePressEvent(event);
}

void HyperlinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = clicks_.Release(*event, *this);
    emit mouseReleased(event->button(), event->modifiers(), event->position());
    QLabel::mouseReleaseEvent(event);
    if (click) {
        emit clicked();
    }
}

void HyperlinkLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click arrives here instead of as a press. It is
    // reported like any press but arms no click: the first click opened the address
    // already, and a double-click opens it once.
    if (event->button() == Qt::LeftButton) {
        clicks_.Disarm();
    }
    emit mousePressed(event->button(), event->modifiers(), event->position());
    event->accept();
}

} // namespace uc::hyperlink

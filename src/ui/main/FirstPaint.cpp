#include "ui/main/FirstPaint.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace uc::ui {

void RasteriseCaptions(const QWidget& window) {
    // Glyphs are cached by the picture's kind and scale: 32 bits a pixel, like the
    // window's backing store on a true-colour screen, at the window's pixel ratio. A
    // text wider than the picture still has all its glyphs rasterised.
    QImage scratch(256, 32, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(window.devicePixelRatioF());
    QPainter painter(&scratch);
    const auto draw = [&](const QWidget& widget, const QString& text) {
        if (!text.isEmpty() && widget.isVisibleTo(&window)) {
            painter.setFont(widget.font());
            painter.drawText(0, 24, text);
        }
    };
    for (const QWidget* widget : window.findChildren<const QWidget*>()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            draw(*button, button->text());
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            draw(*label, label->text());
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            draw(*frame, frame->title());
        } else if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
            draw(*box, box->displayText());
        }
    }
}

} // namespace uc::ui

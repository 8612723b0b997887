/*
 * Draws a group box as a one-pixel rectangle whose top edge runs through the middle of the caption
 * line, with the caption painted over it on a filled patch. The border colour follows the
 * lightness of the palette's window colour, so it changes with the rendition applied to the
 * palette.
 */
#include "ui/main/FrameBox.h"

#include "ui/main/WhiteSurface.h"

#include <QPainter>

namespace uc::ui {

namespace {

constexpr int kCaptionLeft = 6;
constexpr int kCaptionPadding = 2;
const QColor kBorder(0xa9, 0xb6, 0xc4);
// On a dark surface the border keeps its hue and stands out from the surface by 3:1.
const QColor kDarkBorder(0x6a, 0x78, 0x86);

} // namespace

FrameBox::FrameBox(const QString& name, const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {
    setObjectName(name);
    MakeWhite(this);
}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // With a font height of 16 the top edge lies at y = 8, inside the caption's rectangle of
    // height 16, so the caption's fill covers that part of the line.
    const int lineY = metrics.height() / 2;
    const bool dark = palette().color(QPalette::Window).lightnessF() < 0.5;
    painter.setPen(dark ? kDarkBorder : kBorder);
    painter.drawRect(QRect(0, lineY, width() - 1, height() - 1 - lineY));
    // The caption starts 6 pixels in and is the text's width plus 2 pixels either side. Filling it
    // with the window colour hides the border under the title.
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
                        metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

} // namespace uc::ui

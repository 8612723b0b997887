#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

namespace uc::hyperlink {

// A colour as the control's properties hold it: 0x00BBGGRR for a colour given by its
// red, green and blue bytes, or 0x800000nn for the desktop's system colour number nn.
// Keeping the number rather than a QColor lets a system colour follow the desktop's
// theme and survive a save and reload unchanged.
using ColorValue = quint32;

inline constexpr ColorValue kSystemColorFlag = 0x80000000u;
inline constexpr ColorValue kColorActiveTitleBar = 0x80000002u;
inline constexpr ColorValue kColorHighlight = 0x8000000Du;
inline constexpr ColorValue kColorButtonFace = 0x8000000Fu;
inline constexpr ColorValue kColorButtonText = 0x80000012u;

constexpr ColorValue RgbColor(int red, int green, int blue) {
    return ColorValue(red & 0xFF) | (ColorValue(green & 0xFF) << 8) |
           (ColorValue(blue & 0xFF) << 16);
}

constexpr bool IsSystemColor(ColorValue value) {
    return (value & 0xFF000000u) == kSystemColorFlag;
}

// The colour to paint with. System colours are taken from `palette` where it has a
// matching role, so that links match the widgets around them.
QColor ToQColor(ColorValue value, const QPalette& palette);

// The red, green and blue form of `color`.
ColorValue FromQColor(const QColor& color);

} // namespace uc::hyperlink

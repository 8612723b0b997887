#pragma once

#include <QColor>

class QPalette;

namespace uc::platform {

// The relative luminance of a colour, as the web's accessibility guidelines reckon it.
double Luminance(const QColor& colour);

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double Contrast(const QColor& a, const QColor& b);

// Whether a palette is a dark one: its window colour's lightness is below one half.
// Qt has no hint of the desktop's colour scheme, so this is the only sign there is.
bool IsDarkPalette(const QPalette& palette);

// `wanted` where it stands out from `background` by at least `least`; otherwise the
// nearest shade of it that does, made lighter on a dark background and darker on a
// light one, or `fallback` where no shade of it does.
QColor ReadableOn(const QColor& wanted, const QColor& background, double least,
                  const QColor& fallback);

// The colour of a mark (a focus frame) in `wanted`, stepped darker on a light background
// and lighter on a dark one until it stands out from `behind` by at least 3:1, the least
// a mark needs to be seen; `fallback` where no step does.
QColor VisibleMark(const QColor& wanted, const QColor& behind, const QColor& fallback);

} // namespace uc::platform

/*
 * Implements the accessibility contrast formulas: Luminance linearises sRGB channels and weights
 * them, Contrast compares two luminances, and ReadableOn and VisibleMark step a colour lighter or
 * darker until Contrast reaches their threshold.
 */
#include "platform/Contrast.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace uc::platform {

double Luminance(const QColor& colour) {
    const auto linear = [](double value) {
        // Applies the inverse sRGB gamma: channel values up to 0.04045 are linear, and brighter
        // ones follow the 2.4 power curve.
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The 0.05 offsets keep the ratio finite when a colour is black: white on black gives 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::Window).lightnessF() < 0.5;
}

QColor ReadableOn(const QColor& wanted, const QColor& background, double least,
                  const QColor& fallback) {
    if (Contrast(wanted, background) >= least) {
        return wanted;
    }
    // Lightness is moved in small steps with hue and saturation kept, so that an accent
    // stays recognisably itself.
    const bool lighten = background.lightnessF() < 0.5;
    const QColor hsl = wanted.toHsl();
    // Twenty steps of 0.05 span the whole lightness range from any start. For example, 0.4 on a
    // dark background tries 0.45, 0.5 and so on, clamped at 1.0.
    for (int step = 1; step <= 20; ++step) {
        const float lightness =
            std::clamp(hsl.lightnessF() + (lighten ? 0.05f : -0.05f) * float(step), 0.0f, 1.0f);
        const QColor shade =
            QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness).toRgb();
        if (Contrast(shade, background) >= least) {
            return shade;
        }
    }
    return fallback;
}

QColor VisibleMark(const QColor& wanted, const QColor& behind, const QColor& fallback) {
    constexpr double kLeastContrast = 3.0;
    const bool lighten = behind.lightnessF() < 0.5;
    QColor mark = wanted;
    // Each step scales the colour by 25% and stops once the ratio reaches 3.
    for (int step = 0; step < 16 && Contrast(mark, behind) < kLeastContrast; ++step) {
        mark = lighten ? mark.lighter(125) : mark.darker(125);
    }
    // Checked again because the last of the sixteen steps may still fall short.
    return Contrast(mark, behind) < kLeastContrast ? fallback : mark;
}

} // namespace uc::platform

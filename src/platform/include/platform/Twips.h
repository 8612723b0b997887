#pragma once

#include <QRect>

namespace uc::platform {

// Windows and controls are laid out in twips; one device-independent pixel is fifteen
// of them, and Qt's high-DPI scaling takes it from there. Mouse positions that controls
// hand on are twips as well. A twip is 1/1440 of a logical inch, and Qt's scale factor
// is the screen's logical DPI over 96 (on Windows the DPI the user set), so fifteen
// twips to the device-independent pixel is 1440 over the real DPI at every setting.
inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) {
    // Rounded to the nearest pixel: several places (5960, 3570 ...) fall between two.
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr int Twips(int pixels) {
    return pixels * kTwipsPerPixel;
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

} // namespace uc::platform

#include "controls/hyperlink/ColorValue.h"

#include <array>
#include <optional>

namespace uc::hyperlink {

namespace {

// The classic desktop scheme, for the system colours that have no palette role.
constexpr std::array<ColorValue, 31> kClassicScheme = {
    RgbColor(212, 208, 200), RgbColor(58, 110, 165),  RgbColor(10, 36, 106),
    RgbColor(128, 128, 128), RgbColor(212, 208, 200), RgbColor(255, 255, 255),
    RgbColor(0, 0, 0),       RgbColor(0, 0, 0),       RgbColor(0, 0, 0),
    RgbColor(255, 255, 255), RgbColor(212, 208, 200), RgbColor(212, 208, 200),
    RgbColor(128, 128, 128), RgbColor(10, 36, 106),   RgbColor(255, 255, 255),
    RgbColor(212, 208, 200), RgbColor(128, 128, 128), RgbColor(128, 128, 128),
    RgbColor(0, 0, 0),       RgbColor(212, 208, 200), RgbColor(255, 255, 255),
    RgbColor(64, 64, 64),    RgbColor(212, 208, 200), RgbColor(0, 0, 0),
    RgbColor(255, 255, 225), RgbColor(180, 180, 180), RgbColor(0, 0, 128),
    RgbColor(166, 202, 240), RgbColor(192, 192, 192), RgbColor(49, 106, 197),
    RgbColor(236, 233, 216)};

std::optional<QPalette::ColorRole> PaletteRole(int index) {
    switch (index) {
    case 2:  // active title bar
    case 13: // selection highlight
        return QPalette::Highlight;
    case 5: // window background: in Qt terms the background of entry fields
        return QPalette::Base;
    case 8: // window text
        return QPalette::Text;
    case 9:  // title bar text
    case 14: // highlighted text
        return QPalette::HighlightedText;
    case 15: // button face: the background of dialogs
        return QPalette::Window;
    case 16: // button shadow
        return QPalette::Dark;
    case 18: // button text: the text of labels on dialogs
        return QPalette::WindowText;
    case 20:
        return QPalette::Light;
    case 21:
        return QPalette::Shadow;
    case 22:
        return QPalette::Midlight;
    case 23:
        return QPalette::ToolTipText;
    case 24:
        return QPalette::ToolTipBase;
    case 26: // hot-tracked item
        return QPalette::Link;
    default:
        return std::nullopt;
    }
}

QColor FromRgbValue(ColorValue value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace

QColor ToQColor(ColorValue value, const QPalette& palette) {
    if (!IsSystemColor(value)) {
        return FromRgbValue(value);
    }
    const int index = int(value & 0xFF);
    if (const auto role = PaletteRole(index)) {
        return palette.color(QPalette::Active, *role);
    }
    if (index < int(kClassicScheme.size())) {
        return FromRgbValue(kClassicScheme[std::size_t(index)]);
    }
    return Qt::black;
}

ColorValue FromQColor(const QColor& color) {
    return RgbColor(color.red(), color.green(), color.blue());
}

} // namespace uc::hyperlink

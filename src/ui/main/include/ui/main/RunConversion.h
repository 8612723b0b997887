#pragma once

#include "convert/ConversionEngine.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace uc::platform {
class MessageBoxes;
}

namespace uc::ui {

// The dispatcher as the window calls it: converts, shows the error box on failure,
// and returns the new text of the result box, or nothing when it keeps its text.
std::optional<QString> RunConversion(convert::ConversionEngine& engine, QStringView categoryId,
                                     QStringView fromUnit, QStringView toUnit, QStringView quantity,
                                     const convert::RoundingPreference& rounding,
                                     platform::MessageBoxes& boxes);

} // namespace uc::ui

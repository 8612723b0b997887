/*
 * Runs one conversion through the engine and turns its outcome into what the window gets: the
 * result text, or no result after an error box has been shown.
 */
#include "ui/main/RunConversion.h"

#include "platform/MessageBoxes.h"

namespace uc::ui {

std::optional<QString> RunConversion(convert::ConversionEngine& engine, QStringView categoryId,
                                     QStringView fromUnit, QStringView toUnit, QStringView quantity,
                                     const convert::RoundingPreference& rounding,
                                     platform::MessageBoxes& boxes) {
    convert::ConversionOutcome outcome =
        engine.Convert(categoryId, fromUnit, toUnit, quantity, rounding);
    switch (outcome.kind) {
    case convert::ConversionOutcome::Kind::Result:
        return std::move(outcome.text);
    case convert::ConversionOutcome::Kind::Error:
        ShowErrorBox(boxes, outcome.error);
        return std::nullopt;
    // A Nothing outcome, or any kind not listed, gives no result and shows no box.
    case convert::ConversionOutcome::Kind::Nothing:
        break;
    }
    return std::nullopt;
}

} // namespace uc::ui

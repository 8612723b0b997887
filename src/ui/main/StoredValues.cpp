/*
 * Turns stored preference texts into the values the window uses. StoredPreferences::Read fetches
 * all six values in one read and keeps each in its name's position in kPreferenceNames, and Value
 * finds a name's position. CheckStateFromText and SingleFromText trim a text and parse it with
 * ParseNumber. They report a failure by returning nothing and setting the error. CheckStateText
 * writes a box state back as text.
 */
#include "ui/main/StoredValues.h"

#include "convert/NumberText.h"
#include "prefs/Preferences.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace uc::ui {

namespace {

// The six preferences, in the order of StoredPreferences::values_.
constexpr std::array<const char16_t*, 6> kPreferenceNames = {
    prefs::kTopMost,       prefs::kSavePositionOnScreen,
    prefs::kRunManyCopies, prefs::kRoundResult,
    prefs::kMainLeft,      prefs::kMainTop};

std::optional<double> NumberFromText(const QString& text, AppError& error) {
    return ParseNumber(QStringView(text).trimmed(), error);
}

} // namespace

StoredPreferences StoredPreferences::Read() {
    StoredPreferences stored;
    const std::vector<std::optional<QString>> values = prefs::ReadPreferences(kPreferenceNames);
    std::copy(values.begin(), values.end(), stored.values_.begin());
    return stored;
}

std::optional<QString> StoredPreferences::Value(const char16_t* name) const {
    for (std::size_t i = 0; i < kPreferenceNames.size(); ++i) {
        if (QStringView(kPreferenceNames[i]) == QStringView(name)) {
            return values_[i];
        }
    }
    // A name not among the six reads as not stored.
    return std::nullopt;
}

std::optional<Qt::CheckState> CheckStateFromText(const std::optional<QString>& text,
                                                 Qt::CheckState notStored, AppError& error) {
    // A value never stored gives the caller's default, with no error.
    if (!text) {
        return notStored;
    }
    const std::optional<double> number = NumberFromText(*text, error);
    if (!number) {
        return std::nullopt;
    }
    // A whole number of 16 bits, an exact half going to the even neighbour.
    const double whole = std::nearbyint(*number);
    // For example, 1.5 rounds to 2, 2.5 also to 2, and 40000 fails with Overflow.
    if (whole < -32768.0 || whole > 32767.0) {
        error = AppError::Overflow();
        return std::nullopt;
    }
    switch (static_cast<int>(whole)) {
    case 0:
        return Qt::Unchecked;
    case 1:
        return Qt::Checked;
    case 2:
        return Qt::PartiallyChecked;
    // Any other whole number, such as 3 or -1, is an invalid value.
    default:
        error = AppError::InvalidPropertyValue();
        return std::nullopt;
    }
}

QString CheckStateText(Qt::CheckState state) {
    switch (state) {
    case Qt::Checked:
        return QStringLiteral("1");
    case Qt::PartiallyChecked:
        return QStringLiteral("2");
    case Qt::Unchecked:
        break;
    }
    return QStringLiteral("0");
}

std::optional<float> SingleFromText(const std::optional<QString>& text, AppError& error) {
    if (!text) {
        // A value never stored reads as 0.
        return 0.0f;
    }
    const std::optional<double> number = NumberFromText(*text, error);
    if (!number) {
        return std::nullopt;
    }
    // A value beyond float's range fails as Overflow rather than becoming infinity.
    if (std::fabs(*number) > FLT_MAX) {
        error = AppError::Overflow();
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

} // namespace uc::ui

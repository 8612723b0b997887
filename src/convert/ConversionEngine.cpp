/*
 * Converts a quantity typed as text between two units of one category, giving a formatted result,
 * an AppError, or nothing. Plain categories divide by the source factor and multiply by the
 * target's; temperature goes through Celsius using an offset and a scale per scale. The engine
 * keeps the last looked-up values between calls, per category and for temperature, so a unit name
 * that is not found leaves the previously chosen unit in force. Target values pass through
 * NumberAsText, which caches their round trip through text.
 */
#include "convert/ConversionEngine.h"

#include "convert/Catalog.h"
#include "convert/NumberText.h"

#include <array>
#include <cmath>

namespace uc::convert {

namespace {

// Double arithmetic whose failures are errors with a number, never an infinity or a
// NaN in the result box: a result beyond the range of a double is an overflow, a
// division of a non-zero number by zero a division by zero, and 0 / 0 an overflow (a
// quotient that has no value at all is as far out of range as a result can be).
bool Divide(double a, double b, double& out, AppError& error) {
    // 0 / 0 (or NaN / 0) gives Overflow; any other numerator gives DivisionByZero, so 5 / 0 is
    // error 11.
    if (b == 0) {
        error = a == 0 || std::isnan(a) ? AppError::Overflow() : AppError::DivisionByZero();
        return false;
    }
    out = a / b;
    // Catches a quotient beyond the double range, such as 1e308 / 1e-10, and a NaN operand.
    if (!std::isfinite(out)) {
        error = AppError::Overflow();
        return false;
    }
    return true;
}

// Hands on a finite value; an infinity or NaN from the caller's arithmetic becomes Overflow,
// leaving `out` as it was.
bool Checked(double value, double& out, AppError& error) {
    if (!std::isfinite(value)) {
        error = AppError::Overflow();
        return false;
    }
    out = value;
    return true;
}

} // namespace

ConversionEngine::ConversionEngine() = default;

void ConversionEngine::NumberAsText::Set(int row, double number, QChar separator) {
    // The cache is valid for one separator only; a new separator drops every entry.
    if (separator != separator_) {
        readings_.fill(std::nullopt);
        separator_ = separator;
    }
    std::optional<double>& reading = readings_[row];
    // The value is formatted and parsed back, so the number used is the one its text shows; text
    // that does not parse is cached as empty and later read as a type mismatch.
    if (!reading) {
        std::array<char16_t, kMaxNumberText> text{};
        const qsizetype length = FormatNumber(number, separator, text.data());
        AppError ignored;
        reading = ParseNumber(QStringView(text.data(), length), separator, ignored);
    }
    value_ = reading;
}

std::optional<double> ConversionEngine::NumberAsText::Read(AppError& error) const {
    if (!value_) {
        error = AppError::TypeMismatch(); // the empty text is no number
    }
    return value_;
}

ConversionOutcome ConversionEngine::Convert(QStringView categoryId, QStringView fromUnit,
                                            QStringView toUnit, QStringView quantity,
                                            const RoundingPreference& rounding, QChar separator) {
    const Category* category = FindCategory(categoryId);
    if (category == nullptr) {
        return ConversionOutcome::None();
    }
    return Convert(*category, fromUnit, toUnit, quantity, rounding, separator);
}

ConversionOutcome ConversionEngine::Convert(QStringView categoryId, QStringView fromUnit,
                                            QStringView toUnit, QStringView quantity,
                                            const RoundingPreference& rounding) {
    return Convert(categoryId, fromUnit, toUnit, quantity, rounding, SystemDecimalSeparator());
}

ConversionOutcome ConversionEngine::Convert(const Category& category, QStringView fromUnit,
                                            QStringView toUnit, QStringView quantity,
                                            const RoundingPreference& rounding, QChar separator) {
    AppError error;
    const std::optional<double> value =
        ConvertRows(category, category.findUnit(fromUnit), category.findUnit(toUnit), quantity,
                    rounding, separator, error);
    if (value) {
        return ConversionOutcome::Result(FormatNumber(*value, separator));
    }
    // An error number of 0 means none was set, so the outcome is None rather than a failure.
    return error.number > 0 ? ConversionOutcome::Failure(error) : ConversionOutcome::None();
}

std::optional<double> ConversionEngine::ConvertRows(const Category& category, int fromRow,
                                                    int toRow, QStringView quantity,
                                                    const RoundingPreference& rounding,
                                                    QChar separator, AppError& error) {
    // A category outside the dispatch range has no factor state and converts to nothing.
    if (category.dispatchIndex < 0 || category.dispatchIndex >= kCategoryCount) {
        return std::nullopt;
    }
    if (category.isTemperature()) {
        LookupTemperature(category, fromRow, toRow, separator);
        // The source scale picks the formula: a name that is no scale picks none, and
        // nothing is computed.
        if (fromRow < 0) {
            return std::nullopt;
        }
        return ConvertTemperature(category.scales[fromRow].formula, quantity, separator, error);
    }
    // Each category keeps its own factor state, so units chosen in one never carry into another.
    FactorState& state = factorStates_[category.dispatchIndex];
    LookupFactors(category, state, fromRow, toRow, separator);
    return ConvertFactor(state, quantity, rounding, separator, error);
}

void ConversionEngine::LookupFactors(const Category& category, FactorState& state, int fromRow,
                                     int toRow, QChar separator) {
    // A row of -1 leaves the factor from an earlier call in place.
    if (fromRow >= 0) {
        state.fromFactor = category.units[fromRow].factor;
    }
    if (toRow >= 0) {
        state.toFactor.Set(toRow, category.units[toRow].factor, separator);
    }
}

std::optional<double> ConversionEngine::ConvertFactor(const FactorState& state,
                                                      QStringView quantity,
                                                      const RoundingPreference& rounding,
                                                      QChar separator, AppError& error) const {
    const bool round = rounding.RoundResults();

    const std::optional<double> q = ParseNumber(quantity, separator, error);
    if (!q) {
        return std::nullopt;
    }
    // An empty source factor counts as 0.
    double quotient = 0;
    // With no source unit looked up yet, the factor is 0, so 5 gives DivisionByZero and 0 gives
    // Overflow.
    if (!Divide(*q, state.fromFactor.value_or(0.0), quotient, error)) {
        return std::nullopt;
    }
    // An unset target factor, or one whose text failed to parse, reads as TypeMismatch.
    const std::optional<double> toFactor = state.toFactor.Read(error);
    if (!toFactor) {
        return std::nullopt;
    }
    double value = 0;
    if (!Checked(quotient * *toFactor, value, error)) {
        return std::nullopt;
    }
    // Rounding applies only when the preference asks for it, after the overflow check.
    return round ? RoundFourDecimals(value) : value;
}

void ConversionEngine::LookupTemperature(const Category& category, int fromRow, int toRow,
                                         QChar separator) {
    if (fromRow >= 0) {
        temperature_.fromOffset = category.scales[fromRow].offset;
        temperature_.fromScale = category.scales[fromRow].scale;
    }
    if (toRow >= 0) {
        temperature_.toOffset.Set(toRow, category.scales[toRow].offset, separator);
        temperature_.toScale.Set(toRow, category.scales[toRow].scale, separator);
    }
}

std::optional<double> ConversionEngine::ConvertTemperature(TemperatureFormula formula,
                                                           QStringView quantity, QChar separator,
                                                           AppError& error) const {
    const std::optional<double> t = ParseNumber(quantity, separator, error);
    if (!t) {
        return std::nullopt;
    }
    // A source scale never looked up counts as 0, so the scaled formula then fails with
    // DivisionByZero, or Overflow for 0.
    const double fromOffset = temperature_.fromOffset.value_or(0.0);
    const double fromScale = temperature_.fromScale.value_or(0.0);
    double celsius = 0;
    if (formula == TemperatureFormula::OffsetOnly) {
        if (!Checked(*t - fromOffset, celsius, error)) {
            return std::nullopt;
        }
    } else {
        double a = 0;
        double b = 0;
        // To Celsius: t / scale - offset / scale; with scale 1.8 and offset 32, 212 gives 117.78 -
        // 17.78 = 100.
        if (!Divide(*t, fromScale, a, error) || !Divide(fromOffset, fromScale, b, error) ||
            !Checked(a - b, celsius, error)) {
            return std::nullopt;
        }
    }
    // From Celsius the target applies its scale, then its offset: 100 with 1.8 and 32 gives 180 +
    // 32 = 212.
    const std::optional<double> toScale = temperature_.toScale.Read(error);
    if (!toScale) {
        return std::nullopt;
    }
    double scaled = 0;
    if (!Checked(celsius * *toScale, scaled, error)) {
        return std::nullopt;
    }
    // An unset target offset reads as TypeMismatch, just as an unset scale does.
    const std::optional<double> toOffset = temperature_.toOffset.Read(error);
    if (!toOffset) {
        return std::nullopt;
    }
    double value = 0;
    if (!Checked(scaled + *toOffset, value, error)) {
        return std::nullopt;
    }
    return value;
}

} // namespace uc::convert

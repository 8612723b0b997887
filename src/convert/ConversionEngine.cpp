#include "ConversionEngine.h"

#include "Catalog.h"
#include "MessageBoxes.h"
#include "NumberText.h"

#include <cmath>

namespace uc::convert {

namespace {

// Double arithmetic that fails like the original run-time: a result beyond the range
// of a double is an overflow, a division of a non-zero number by zero a division by
// zero, and 0 / 0 an overflow.
bool Divide(double a, double b, double& out, AppError& error) {
    if (b == 0) {
        error = a == 0 || std::isnan(a) ? AppError::Overflow() : AppError::DivisionByZero();
        return false;
    }
    out = a / b;
    if (!std::isfinite(out)) {
        error = AppError::Overflow();
        return false;
    }
    return true;
}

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

void ConversionEngine::NumberAsText::Set(double number, QChar separator) {
    if (value_ && number == number_ && separator == separator_) {
        return; // the same text again
    }
    number_ = number;
    separator_ = separator;
    text_ = FormatNumber(number, separator);
    AppError ignored;
    value_ = ParseNumber(text_, separator, ignored);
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
    if (category.isTemperature()) {
        return ConvertTemperature(category, fromUnit, toUnit, quantity, separator);
    }
    FactorState& state = factorStates_[DispatchIndex(&category)];
    return ConvertFactor(category, state, fromUnit, toUnit, quantity, rounding, separator);
}

void ConversionEngine::LookupFactors(const Category& category, FactorState& state,
                                     QStringView fromUnit, QStringView toUnit, QChar separator) {
    if (const int row = category.findUnit(fromUnit); row >= 0) {
        state.fromFactor = category.units[row].factor;
    }
    if (const int row = category.findUnit(toUnit); row >= 0) {
        state.toFactor.Set(category.units[row].factor, separator);
    }
}

ConversionOutcome ConversionEngine::ConvertFactor(const Category& category, FactorState& state,
                                                  QStringView fromUnit, QStringView toUnit,
                                                  QStringView quantity,
                                                  const RoundingPreference& rounding,
                                                  QChar separator) {
    LookupFactors(category, state, fromUnit, toUnit, separator);
    const bool round = rounding.RoundResults();

    AppError error;
    const std::optional<double> q = ParseNumber(quantity, separator, error);
    if (!q) {
        return ConversionOutcome::Failure(error);
    }
    // An empty source factor counts as 0.
    double quotient = 0;
    if (!Divide(*q, state.fromFactor.value_or(0.0), quotient, error)) {
        return ConversionOutcome::Failure(error);
    }
    const std::optional<double> toFactor = state.toFactor.Read(error);
    if (!toFactor) {
        return ConversionOutcome::Failure(error);
    }
    double value = 0;
    if (!Checked(quotient * *toFactor, value, error)) {
        return ConversionOutcome::Failure(error);
    }
    return ConversionOutcome::Result(
        FormatNumber(round ? RoundFourDecimals(value) : value, separator));
}

void ConversionEngine::LookupTemperature(const Category& category, QStringView fromUnit,
                                         QStringView toUnit, QChar separator) {
    if (const int row = category.findUnit(fromUnit); row >= 0) {
        temperature_.fromOffset = category.scales[row].offset;
        temperature_.fromScale = category.scales[row].scale;
    }
    if (const int row = category.findUnit(toUnit); row >= 0) {
        temperature_.toOffset.Set(category.scales[row].offset, separator);
        temperature_.toScale.Set(category.scales[row].scale, separator);
    }
}

ConversionOutcome ConversionEngine::ConvertTemperature(const Category& category,
                                                       QStringView fromUnit, QStringView toUnit,
                                                       QStringView quantity, QChar separator) {
    LookupTemperature(category, fromUnit, toUnit, separator);

    // Celsius and Kelvin differ from Celsius by an offset only; the other three scales
    // divide first: t / scale - offset / scale, not (t - offset) / scale.
    enum class Formula { OffsetOnly, Scaled, None };
    Formula formula = Formula::None;
    if (fromUnit == u"Цельсий" || fromUnit == u"Кельвин") {
        formula = Formula::OffsetOnly;
    } else if (fromUnit == u"Фаренгейт" || fromUnit == u"Реомюр" || fromUnit == u"Ранкин") {
        formula = Formula::Scaled;
    }
    if (formula == Formula::None) {
        return ConversionOutcome::None();
    }

    AppError error;
    const std::optional<double> t = ParseNumber(quantity, separator, error);
    if (!t) {
        return ConversionOutcome::Failure(error);
    }
    const double fromOffset = temperature_.fromOffset.value_or(0.0);
    const double fromScale = temperature_.fromScale.value_or(0.0);
    double celsius = 0;
    if (formula == Formula::OffsetOnly) {
        if (!Checked(*t - fromOffset, celsius, error)) {
            return ConversionOutcome::Failure(error);
        }
    } else {
        double a = 0;
        double b = 0;
        if (!Divide(*t, fromScale, a, error) || !Divide(fromOffset, fromScale, b, error) ||
            !Checked(a - b, celsius, error)) {
            return ConversionOutcome::Failure(error);
        }
    }
    const std::optional<double> toScale = temperature_.toScale.Read(error);
    if (!toScale) {
        return ConversionOutcome::Failure(error);
    }
    double scaled = 0;
    if (!Checked(celsius * *toScale, scaled, error)) {
        return ConversionOutcome::Failure(error);
    }
    const std::optional<double> toOffset = temperature_.toOffset.Read(error);
    if (!toOffset) {
        return ConversionOutcome::Failure(error);
    }
    double value = 0;
    if (!Checked(scaled + *toOffset, value, error)) {
        return ConversionOutcome::Failure(error);
    }
    return ConversionOutcome::Result(FormatNumber(value, separator));
}

std::optional<QString> RunConversion(ConversionEngine& engine, QStringView categoryId,
                                     QStringView fromUnit, QStringView toUnit, QStringView quantity,
                                     const RoundingPreference& rounding, MessageBoxes& boxes) {
    ConversionOutcome outcome = engine.Convert(categoryId, fromUnit, toUnit, quantity, rounding);
    switch (outcome.kind) {
    case ConversionOutcome::Kind::Result:
        return std::move(outcome.text);
    case ConversionOutcome::Kind::Error:
        ShowErrorBox(boxes, outcome.error);
        return std::nullopt;
    case ConversionOutcome::Kind::Nothing:
        break;
    }
    return std::nullopt;
}

} // namespace uc::convert

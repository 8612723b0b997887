#pragma once

#include "convert/Category.h"
#include "errors/AppError.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace uc::convert {

// Answers, at each conversion, whether results are rounded to four decimals.
class RoundingPreference {
public:
    virtual ~RoundingPreference() = default;
    virtual bool RoundResults() const = 0;
};

// A fixed answer, for callers that decide rounding themselves.
class FixedRounding final : public RoundingPreference {
public:
    explicit FixedRounding(bool round) : round_(round) {}
    bool RoundResults() const override { return round_; }

private:
    bool round_;
};

// What one conversion did to the result box.
struct ConversionOutcome {
    enum class Kind {
        Result,  // `text` is the new result text
        Error,   // `error` is to be reported; the result box keeps its text
        Nothing, // nothing computed and nothing reported
    };
    Kind kind = Kind::Nothing;
    QString text;
    AppError error;

    static ConversionOutcome Result(QString text) { return {Kind::Result, std::move(text), {}}; }
    static ConversionOutcome Failure(AppError error) { return {Kind::Error, {}, std::move(error)}; }
    static ConversionOutcome None() { return {}; }
};

// The conversion engine with the factor state of every category. The state lives as
// long as the engine and is never reset: a lookup that finds no unit keeps the factor
// of the previous lookup in the same category.
class ConversionEngine {
public:
    ConversionEngine();

    // Dispatches by category id (exact comparison) and converts `quantity` from
    // `fromUnit` to `toUnit`. An unknown id does nothing. Numbers are read and written
    // with `separator` as the decimal separator.
    ConversionOutcome Convert(QStringView categoryId, QStringView fromUnit, QStringView toUnit,
                              QStringView quantity, const RoundingPreference& rounding,
                              QChar separator);
    ConversionOutcome Convert(QStringView categoryId, QStringView fromUnit, QStringView toUnit,
                              QStringView quantity, const RoundingPreference& rounding);

    // The same for a category already looked up.
    ConversionOutcome Convert(const Category& category, QStringView fromUnit, QStringView toUnit,
                              QStringView quantity, const RoundingPreference& rounding,
                              QChar separator);

    // The same conversion for two units given by their rows in `category`, as found by
    // Category::findUnit (-1: not found), without turning the result into text: the
    // number, or null with `error` set. Null with error number 0 when nothing is
    // computed, as in a category outside the catalog. Leaves the factor state as
    // Convert leaves it.
    std::optional<double> ConvertRows(const Category& category, int fromRow, int toRow,
                                      QStringView quantity, const RoundingPreference& rounding,
                                      QChar separator, AppError& error);

private:
    // A target number of a table row held as text in the user's locale, the way the
    // conversion reads it. The text of a row is read back once, the first time the row
    // is set, rather than at every conversion: the table values have at most 15
    // digits, so the text gives back exactly the number it was made from.
    class NumberAsText {
    public:
        void Set(int row, double number, QChar separator);
        // The number read from the text; a type mismatch while no text was ever set.
        std::optional<double> Read(AppError& error) const;

    private:
        std::optional<double> value_;
        std::array<std::optional<double>, kMaxUnitsPerCategory> readings_; // by row
        QChar separator_;                                                  // of the readings
    };

    // Factor state of one factor category: the source factor as a number (empty until
    // a source lookup finds a name) and the target factor as text.
    struct FactorState {
        std::optional<double> fromFactor;
        NumberAsText toFactor;
    };
    // Temperature state: the source scale as numbers, the target scale as texts.
    struct TemperatureState {
        std::optional<double> fromOffset;
        NumberAsText toOffset;
        std::optional<double> fromScale;
        NumberAsText toScale;
    };

    void LookupFactors(const Category& category, FactorState& state, int fromRow, int toRow,
                       QChar separator);
    void LookupTemperature(const Category& category, int fromRow, int toRow, QChar separator);
    std::optional<double> ConvertFactor(const FactorState& state, QStringView quantity,
                                        const RoundingPreference& rounding, QChar separator,
                                        AppError& error) const;
    std::optional<double> ConvertTemperature(TemperatureFormula formula, QStringView quantity,
                                             QChar separator, AppError& error) const;

    std::array<FactorState, kCategoryCount> factorStates_; // by Category::dispatchIndex
    TemperatureState temperature_;
};

} // namespace uc::convert

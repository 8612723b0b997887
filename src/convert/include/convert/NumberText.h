#pragma once

#include "errors/AppError.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace uc {

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG), read once.
QChar SystemDecimalSeparator();

// A double as the program shows it: at most 15 significant digits, no grouping,
// trailing zeros dropped, no separator for a whole number, the exponent form for very
// large or small values ("1E+28", "2,699999999784E-11"), "0" for zero.
QString FormatNumber(double value, QChar separator);
QString FormatNumber(double value);

// Room for the longest text FormatNumber and FormatSingle give, in characters.
inline constexpr int kMaxNumberText = 32;

// FormatNumber into `out`, which holds kMaxNumberText characters, without allocating;
// returns the number of characters written.
qsizetype FormatNumber(double value, QChar separator, char16_t* out);

// FormatNumber as UTF-8 into `out`, which holds kMaxNumberText + 2 bytes (a separator
// may take three); returns the end of the text.
char* FormatNumberUtf8(double value, QChar separator, char* out);

// The same for a single-precision number, with at most 7 significant digits.
QString FormatSingle(float value, QChar separator);
QString FormatSingle(float value);

// Reads a number: an optional sign, digits with at most one decimal separator, and an
// optional exponent; at least one digit before the exponent. Anything else is a type
// mismatch (13); a magnitude beyond the range of a double is an overflow (6). Values
// below the smallest normal double read as zero.
std::optional<double> ParseNumber(QStringView text, QChar separator, AppError& error);
std::optional<double> ParseNumber(QStringView text, AppError& error);

// A quantity as the quantity box takes it by typing: each "." or "," becomes
// `separator`, and blanks at both ends are dropped. Nothing else changes, so a sign or
// an exponent still reads as ParseNumber reads it.
QString QuantityAsTyped(QStringView text, QChar separator);

// The double nearest to the value's exact binary value rounded to four decimals, a value
// exactly half-way going to the even neighbour. From 2^52 on, where every double is
// whole, the value comes back unchanged.
double RoundFourDecimals(double value);

} // namespace uc

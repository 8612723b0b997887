#include "convert/NumberText.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

namespace uc {

namespace {

// The text of `value` with '.' for the decimal separator and 'E' for the exponent,
// without the terminating zero; returns its end, or `out` when it does not fit.
char* FormatAscii(double value, int precision, char* out) {
    if (value == 0) {
        *out = '0'; // also for -0
        return out + 1;
    }
    const auto [end, ec] =
        std::to_chars(out, out + kMaxNumberText, value, std::chars_format::general, precision);
    if (ec != std::errc()) {
        return out;
    }
    for (char* p = out; p != end; ++p) {
        if (*p == 'e') {
            *p = 'E';
        }
    }
    return end;
}

QString FormatWithPrecision(double value, int precision, QChar separator) {
    std::array<char, kMaxNumberText> buffer{};
    const char* end = FormatAscii(value, precision, buffer.data());
    QString text(static_cast<qsizetype>(end - buffer.data()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char* p = buffer.data(); p != end; ++p, ++out) {
        *out = *p == '.' ? separator : QLatin1Char(*p);
    }
    return text;
}

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// strtod in the C locale, whatever the process's locale is.
#ifdef _WIN32
double StrtodC(const char* text) {
    static const _locale_t c = _create_locale(LC_ALL, "C");
    return _strtod_l(text, nullptr, c);
}
#else
double StrtodC(const char* text) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text, nullptr, c);
}
#endif

} // namespace

QChar SystemDecimalSeparator() {
    static const QChar separator = [] {
        const QString point = QLocale::system().decimalPoint();
        return point.size() == 1 ? point.front() : QLatin1Char('.');
    }();
    return separator;
}

QString FormatNumber(double value, QChar separator) {
    return FormatWithPrecision(value, 15, separator);
}

qsizetype FormatNumber(double value, QChar separator, char16_t* out) {
    std::array<char, kMaxNumberText> buffer{};
    const char* end = FormatAscii(value, 15, buffer.data());
    char16_t* p = out;
    for (const char* c = buffer.data(); c != end; ++c, ++p) {
        *p = *c == '.' ? separator.unicode() : static_cast<char16_t>(*c);
    }
    return p - out;
}

char* FormatNumberUtf8(double value, QChar separator, char* out) {
    char* end = FormatAscii(value, 15, out);
    char* dot = std::find(out, end, '.');
    const char16_t unit = separator.unicode();
    if (dot == end || unit == u'.') {
        return end;
    }
    // The separator may take more than one byte: the digits after it move up.
    std::array<char, 3> bytes{};
    int width = 1;
    if (unit < 0x80) {
        bytes[0] = static_cast<char>(unit);
    } else if (unit < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | (unit >> 6));
        bytes[1] = static_cast<char>(0x80 | (unit & 0x3F));
        width = 2;
    } else {
        bytes[0] = static_cast<char>(0xE0 | (unit >> 12));
        bytes[1] = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | (unit & 0x3F));
        width = 3;
    }
    std::memmove(dot + width, dot + 1, static_cast<size_t>(end - dot - 1));
    std::memcpy(dot, bytes.data(), static_cast<size_t>(width));
    return end + width - 1;
}

QString FormatNumber(double value) {
    return FormatNumber(value, SystemDecimalSeparator());
}

QString FormatSingle(float value, QChar separator) {
    // Seven digits of the single, then printed from its exact double value.
    return FormatWithPrecision(static_cast<double>(value), 7, separator);
}

QString FormatSingle(float value) {
    return FormatSingle(value, SystemDecimalSeparator());
}

std::optional<double> ParseNumber(QStringView text, QChar separator, AppError& error) {
    // Checks the grammar while copying into a C-locale buffer for strtod_l.
    std::array<char, 64> small{};
    std::string large;
    char* buffer = small.data();
    if (text.size() + 1 > static_cast<qsizetype>(small.size())) {
        large.resize(static_cast<size_t>(text.size()) + 1);
        buffer = large.data();
    }
    qsizetype i = 0;
    qsizetype n = 0;
    const qsizetype size = text.size();
    if (i < size && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        buffer[n++] = static_cast<char>(text[i++].unicode());
    }
    int mantissaDigits = 0;
    bool seenSeparator = false;
    for (; i < size; ++i) {
        const QChar c = text[i];
        if (IsDigit(c)) {
            ++mantissaDigits;
            buffer[n++] = static_cast<char>(c.unicode());
        } else if (c == separator && !seenSeparator) {
            seenSeparator = true;
            buffer[n++] = '.';
        } else {
            break;
        }
    }
    bool valid = mantissaDigits > 0;
    if (valid && i < size && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        buffer[n++] = 'e';
        ++i;
        if (i < size && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            buffer[n++] = static_cast<char>(text[i++].unicode());
        }
        int exponentDigits = 0;
        for (; i < size && IsDigit(text[i]); ++i) {
            ++exponentDigits;
            buffer[n++] = static_cast<char>(text[i].unicode());
        }
        valid = exponentDigits > 0;
    }
    if (!valid || i != size) {
        error = AppError::TypeMismatch();
        return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(buffer + (buffer[0] == '+' ? 1 : 0), buffer + n, value);
    if (ec == std::errc() && end == buffer + n) {
        // Below the smallest normal double a number keeps too few digits to come back
        // the same from its text, so it reads as zero like anything smaller.
        return std::fabs(value) < std::numeric_limits<double>::min() ? 0.0 : value;
    }
    // Out of range one way or the other: strtod tells an overflow from an underflow.
    buffer[n] = '\0';
    errno = 0;
    value = StrtodC(buffer);
    if (errno == ERANGE && std::isinf(value)) {
        error = AppError::Overflow();
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseNumber(QStringView text, AppError& error) {
    return ParseNumber(text, SystemDecimalSeparator(), error);
}

QString QuantityAsTyped(QStringView text, QChar separator) {
    QString quantity = text.trimmed().toString();
    for (QChar& c : quantity) {
        if (c == u'.' || c == u',') {
            c = separator;
        }
    }
    return quantity;
}

double RoundFourDecimals(double value) {
    // The result is V's exact binary value rounded to four decimals, a half to the even
    // neighbour, then the double nearest to that. A quantity typed with a 5 in the fifth
    // decimal is rarely a half once in binary: 0,00025 is stored a little above it and
    // gives 0,0003, 0,00035 a little below it and gives 0,0003 too.
    const double scaled = value * 10000.0;
    if (std::fabs(scaled) < 0x1p52) {
        // The product is rounded, and near a half that can choose the wrong neighbour;
        // fma gives what the rounding dropped, exactly. A step of the product is at most
        // 1/2 here, so a fraction other than exactly 1/2 is at least a step away from
        // the half, and what was dropped (at most half a step) cannot carry it across.
        const double dropped = std::fma(value, 10000.0, -scaled);
        double whole = std::nearbyint(scaled); // ties to even in the default rounding mode
        const double fraction = scaled - whole;
        if (fraction == 0.5 && dropped > 0) {
            whole += 1;
        } else if (fraction == -0.5 && dropped < 0) {
            whole -= 1;
        }
        return whole / 10000.0; // whole is exact, so one correctly rounded division
    }
    // From 2^52 on every double is a whole number: nothing to round.
    if (!(std::fabs(value) < 0x1p52)) {
        return value;
    }
    // Between 4.5E+11 and 2^52 a step of the product is a whole number or more, so the
    // product alone cannot tell. Printing with four decimals rounds the exact binary
    // value, and reading the digits back gives the double nearest to them.
    std::array<char, 32> digits{};
    const auto printed = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, 4);
    double rounded = value;
    std::from_chars(digits.data(), printed.ptr, rounded);
    return rounded;
}

} // namespace uc

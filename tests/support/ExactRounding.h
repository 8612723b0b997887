#pragma once

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace uc::test {

__extension__ using Wide = unsigned __int128;

// Four-decimal rounding worked out in whole numbers, as a reference for the program's own:
// |V| is m * 2^-shift exactly, so V * 10^4 is m * 10^4 shifted right, and the bits shifted
// out decide the rounding (more than half up, exactly half to the even neighbour). The
// rounded whole number N then becomes the double nearest N / 10^4 through strtod, which
// rounds correctly. From 2^52 on V is whole and comes back as it is.
inline double ExactRoundFourDecimals(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 0x1p52) {
        return value;
    }
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent); // in [0.5, 1)
    const auto mantissa = static_cast<Wide>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;       // at least 2, since |V| < 2^52
    const Wide scaled = mantissa * 10000u; // below 2^67
    Wide whole = 0;
    if (shift < 68) {
        whole = scaled >> shift;
        const Wide rest = scaled - (whole << shift);
        const Wide half = Wide{1} << (shift - 1);
        if (rest > half || (rest == half && (whole & 1u) != 0)) {
            ++whole;
        }
    }
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(whole % 10u)));
        whole /= 10u;
    } while (whole != 0);
    const std::string text = (std::signbit(value) ? "-" : "") + digits + "e-4";
    // Read whatever the process's locale: from_chars knows none.
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

} // namespace uc::test

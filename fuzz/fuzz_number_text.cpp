// Any text as a quantity: it reads as a number or fails with 13 or 6, a number's text
// reads back to a number with the same text, and the number rounds to four decimals
// exactly as whole-number arithmetic on its binary value says.

#include "FuzzInput.h"

#include "convert/NumberText.h"
#include "support/ExactRounding.h"

#include <bit>
#include <cmath>
#include <cstdint>

using namespace uc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QChar separator : {QChar(u','), QChar(u'.')}) {
        AppError error;
        const std::optional<double> value = ParseNumber(text, separator, error);
        if (!value) {
            FUZZ_CHECK(error.number == 13 || error.number == 6);
            continue;
        }
        FUZZ_CHECK(std::isfinite(*value));
        const QString shown = FormatNumber(*value, separator);
        const std::optional<double> again = ParseNumber(shown, separator, error);
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(FormatNumber(*again, separator) == shown);
        FUZZ_CHECK(std::bit_cast<std::uint64_t>(RoundFourDecimals(*value)) ==
                   std::bit_cast<std::uint64_t>(test::ExactRoundFourDecimals(*value)));
    }
    return 0;
}

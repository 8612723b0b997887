// Any bytes as a line of `unitconverter-cli --batch`: exactly one output line, and it
// is a number, "error N" with N one of 13, 11, 6, or "error usage".

#include "FuzzInput.h"

#include "cli/BatchConverter.h"
#include "convert/NumberText.h"
#include "convert/StoredRounding.h"

using namespace uc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const convert::FixedRounding rounding(true);
    // One converter for the whole run, so that factor state carries over between lines
    // as it does in a real batch.
    static cli::BatchConverter converter(rounding, QChar(u','));
    QByteArrayView line(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype newline = line.indexOf('\n');
    if (newline >= 0) {
        line = line.first(newline); // the reader never hands over a line end
    }
    QByteArray out;
    const cli::BatchConverter::Status status = converter.ConvertLine(line, out);
    FUZZ_CHECK(out.endsWith('\n') && out.count('\n') == 1);
    const QByteArray answer = out.chopped(1);
    switch (status) {
    case cli::BatchConverter::Status::Usage:
        FUZZ_CHECK(answer == "error usage");
        break;
    case cli::BatchConverter::Status::Failed:
        FUZZ_CHECK(answer == "error 13" || answer == "error 11" || answer == "error 6");
        break;
    case cli::BatchConverter::Status::Converted: {
        AppError error;
        FUZZ_CHECK(ParseNumber(QString::fromUtf8(answer), QChar(u','), error).has_value());
        break;
    }
    }
    return 0;
}

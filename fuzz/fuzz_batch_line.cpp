// Any bytes as a line of `unitconverter-cli --batch`: exactly one output line, and it
// is a number, "error N" with N one of 13, 11, 6, "error usage", or empty for an empty
// line; and it is the answer the line gives when its fields are decoded to text and
// converted by name.

#include "FuzzInput.h"

#include "cli/BatchConverter.h"
#include "convert/Catalog.h"
#include "convert/NumberText.h"

#include <QList>

using namespace uc;

namespace {

// The answer the slow way: every field decoded, the names found as text.
QByteArray AnswerByName(convert::ConversionEngine& engine, QByteArrayView line,
                        const convert::RoundingPreference& rounding, QChar separator) {
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    if (line.isEmpty()) {
        return "\n";
    }
    const QList<QByteArray> fields = line.toByteArray().split('\t');
    const convert::Category* category =
        fields.size() == 4 ? convert::FindCategory(QString::fromLatin1(fields[0])) : nullptr;
    const QString from = QString::fromUtf8(fields.value(2));
    const QString to = QString::fromUtf8(fields.value(3));
    if (category == nullptr || category->findUnit(from) < 0 || category->findUnit(to) < 0) {
        return "error usage\n";
    }
    const convert::ConversionOutcome outcome = engine.Convert(
        *category, from, to, QuantityAsTyped(QString::fromUtf8(fields[1]), separator), rounding,
        separator);
    if (outcome.kind == convert::ConversionOutcome::Kind::Result) {
        return outcome.text.toUtf8() + '\n';
    }
    return "error " + QByteArray::number(outcome.error.number) + '\n';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const convert::FixedRounding rounding(true);
    // One converter for the whole run, so that factor state carries over between lines
    // as it does in a real batch; the same for the engine of the slow way.
    static cli::BatchConverter converter(rounding, QChar(u','));
    static convert::ConversionEngine engine;
    QByteArrayView line(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype newline = line.indexOf('\n');
    if (newline >= 0) {
        line = line.first(newline); // the reader never hands over a line end
    }
    QByteArray out;
    const cli::BatchConverter::Status status = converter.ConvertLine(line, out);
    FUZZ_CHECK(out.endsWith('\n') && out.count('\n') == 1);
    FUZZ_CHECK(out == AnswerByName(engine, line, rounding, QChar(u',')));
    const QByteArray answer = out.chopped(1);
    switch (status) {
    case cli::BatchConverter::Status::Usage:
        FUZZ_CHECK(answer == "error usage");
        break;
    case cli::BatchConverter::Status::Empty:
        FUZZ_CHECK(answer.isEmpty());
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

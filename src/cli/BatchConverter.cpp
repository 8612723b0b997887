#include "BatchConverter.h"

#include "convert/Catalog.h"

#include <QLatin1StringView>
#include <QString>

#include <array>

namespace uc::cli {

namespace {

const convert::Category* FindCategoryBytes(QByteArrayView id) {
    // Ids are ASCII, so a byte-wise comparison needs no decoding.
    for (const convert::Category* category : convert::DispatchOrder()) {
        if (QStringView(category->id) == QLatin1StringView(id)) {
            return category;
        }
    }
    return nullptr;
}

} // namespace

BatchConverter::BatchConverter(const convert::RoundingPreference& rounding, QChar separator)
    : rounding_(rounding), separator_(separator) {}

BatchConverter::Status BatchConverter::ConvertLine(QByteArrayView line, QByteArray& out) {
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    std::array<QByteArrayView, 4> fields;
    qsizetype count = 0;
    qsizetype start = 0;
    while (true) {
        const qsizetype tab = line.indexOf('\t', start);
        const qsizetype end = tab < 0 ? line.size() : tab;
        if (count == 4) {
            count = 5; // too many fields
            break;
        }
        fields[count++] = line.sliced(start, end - start);
        if (tab < 0) {
            break;
        }
        start = tab + 1;
    }
    const convert::Category* category = count == 4 ? FindCategoryBytes(fields[0]) : nullptr;
    const QString from = category ? QString::fromUtf8(fields[2]) : QString();
    const QString to = category ? QString::fromUtf8(fields[3]) : QString();
    if (category == nullptr || category->findUnit(from) < 0 || category->findUnit(to) < 0) {
        out.append("error usage\n");
        return Status::Usage;
    }
    const QString quantity = QString::fromUtf8(fields[1]);
    const convert::ConversionOutcome outcome =
        engine_.Convert(*category, from, to, quantity, rounding_, separator_);
    if (outcome.kind == convert::ConversionOutcome::Kind::Result) {
        out.append(outcome.text.toUtf8());
        out.append('\n');
        return Status::Converted;
    }
    out.append("error ");
    out.append(QByteArray::number(outcome.error.number));
    out.append('\n');
    return Status::Failed;
}

} // namespace uc::cli

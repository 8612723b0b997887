#pragma once

#include "convert/ConversionEngine.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>

namespace uc::cli {

// Converts the lines of a batch: "ID<TAB>QUANTITY<TAB>FROM<TAB>TO" in, one output line
// out. Ids and unit names are checked before the engine sees them, so a bad name never
// leaves a stale factor in use.
class BatchConverter {
public:
    enum class Status { Converted, Failed, Usage };

    BatchConverter(const convert::RoundingPreference& rounding, QChar separator);

    // Converts one line (without its line end; a trailing CR is ignored) and appends
    // the result text, "error N" or "error usage", and a newline, to `out`.
    Status ConvertLine(QByteArrayView line, QByteArray& out);

private:
    convert::ConversionEngine engine_;
    const convert::RoundingPreference& rounding_;
    QChar separator_;
};

} // namespace uc::cli

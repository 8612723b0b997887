#pragma once

#include "convert/ConversionEngine.h"
#include "convert/NumberText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>

#include <string>
#include <string_view>
#include <vector>

namespace uc::cli {

// Converts the lines of a batch: "ID<TAB>QUANTITY<TAB>FROM<TAB>TO" in, one output line
// out. Ids and unit names are checked before the engine sees them, so a bad name never
// leaves a stale factor in use. A line is read and answered in UTF-8 as it stands,
// without building a string per line: the names are compared byte by byte with the
// tables' names, held in UTF-8.
class BatchConverter {
public:
    // Empty: an empty line, answered by an empty line; it neither fails nor misuses.
    enum class Status { Converted, Failed, Usage, Empty };

    // Room one answer takes at most, its newline included.
    static constexpr qsizetype kMaxAnswer = kMaxNumberText + 3;

    BatchConverter(const convert::RoundingPreference& rounding, QChar separator);

    // Converts one line (without its line end; a trailing CR is ignored) and writes the
    // result text, "error N" or "error usage", and a newline, at `out`, which has room
    // for kMaxAnswer bytes; moves `out` past them. The quantity is read as the window
    // takes it (QuantityAsTyped): "." and "," both separate the decimals, and blanks
    // around it do not count.
    Status ConvertLine(std::string_view line, char*& out);
    // The same, appending to `out`.
    Status ConvertLine(QByteArrayView line, QByteArray& out);

private:
    // A category's id and unit names in UTF-8, rows in table order.
    struct Names {
        const convert::Category* category;
        std::string id;
        std::vector<std::string> units;
    };

    const Names* FindCategory(std::string_view id) const;
    static int FindUnit(const Names& names, std::string_view name);

    convert::ConversionEngine engine_;
    const convert::RoundingPreference& rounding_;
    QChar separator_;
    std::vector<Names> names_; // in the dispatcher's order
};

} // namespace uc::cli

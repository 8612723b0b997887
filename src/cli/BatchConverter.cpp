#include "cli/BatchConverter.h"

#include "convert/Catalog.h"

#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace uc::cli {

namespace {

constexpr std::string_view kUsageAnswer = "error usage\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The ASCII characters that QString::trimmed drops.
bool IsAsciiBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

char* Append(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

BatchConverter::BatchConverter(const convert::RoundingPreference& rounding, QChar separator)
    : rounding_(rounding), separator_(separator) {
    for (const convert::Category* category : convert::DispatchOrder()) {
        Names names{category, QString::fromUtf16(category->id).toStdString(), {}};
        for (int row = 0; row < category->unitCount(); ++row) {
            names.units.push_back(category->unitName(row).toString().toStdString());
        }
        names_.push_back(std::move(names));
    }
}

const BatchConverter::Names* BatchConverter::FindCategory(std::string_view id) const {
    for (const Names& names : names_) {
        if (names.id == id) {
            return &names;
        }
    }
    return nullptr;
}

int BatchConverter::FindUnit(const Names& names, std::string_view name) {
    // The first equal name, as Category::findUnit answers. Valid UTF-8 names are equal
    // as bytes exactly when they are equal as text, and a line that is no valid UTF-8
    // equals no name either way. Decoding drops one byte order mark in front of a
    // name, and so does this.
    if (name.starts_with(kByteOrderMark)) {
        name.remove_prefix(kByteOrderMark.size());
    }
    for (std::size_t row = 0; row < names.units.size(); ++row) {
        if (names.units[row] == name) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

BatchConverter::Status BatchConverter::ConvertLine(std::string_view line, char*& out) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    if (line.empty()) {
        *out++ = '\n';
        return Status::Empty;
    }
    std::array<std::string_view, 4> fields;
    std::size_t count = 0;
    while (true) {
        const std::size_t tab = line.find('\t');
        if (count == fields.size()) {
            count = fields.size() + 1; // too many fields
            break;
        }
        fields[count++] = line.substr(0, tab);
        if (tab == std::string_view::npos) {
            break;
        }
        line.remove_prefix(tab + 1);
    }
    const Names* names = count == fields.size() ? FindCategory(fields[0]) : nullptr;
    const int fromRow = names ? FindUnit(*names, fields[2]) : -1;
    const int toRow = names ? FindUnit(*names, fields[3]) : -1;
    if (fromRow < 0 || toRow < 0) {
        out = Append(out, kUsageAnswer);
        return Status::Usage;
    }

    // Quantities are short and plain ASCII as a rule: those are widened on the stack,
    // taken as QuantityAsTyped takes them, anything else is decoded as the text it is
    // and handed to it.
    std::array<char16_t, 64> wide{};
    QString decoded;
    QStringView quantity;
    std::string_view bytes = fields[1];
    const bool ascii =
        bytes.size() <= wide.size() &&
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
    if (ascii) {
        while (!bytes.empty() && IsAsciiBlank(bytes.front())) {
            bytes.remove_prefix(1);
        }
        while (!bytes.empty() && IsAsciiBlank(bytes.back())) {
            bytes.remove_suffix(1);
        }
        std::transform(bytes.begin(), bytes.end(), wide.begin(), [this](char c) {
            return c == '.' || c == ',' ? separator_.unicode() : static_cast<char16_t>(c);
        });
        quantity = QStringView(wide.data(), static_cast<qsizetype>(bytes.size()));
    } else {
        decoded = QuantityAsTyped(
            QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())), separator_);
        quantity = decoded;
    }

    AppError error;
    const std::optional<double> value = engine_.ConvertRows(*names->category, fromRow, toRow,
                                                            quantity, rounding_, separator_, error);
    if (value) {
        out = FormatNumberUtf8(*value, separator_, out);
        *out++ = '\n';
        return Status::Converted;
    }
    out = Append(out, "error ");
    out = std::to_chars(out, out + 12, error.number).ptr;
    *out++ = '\n';
    return Status::Failed;
}

BatchConverter::Status BatchConverter::ConvertLine(QByteArrayView line, QByteArray& out) {
    const qsizetype start = out.size();
    out.resize(start + kMaxAnswer);
    char* end = out.data() + start;
    const Status status = ConvertLine(std::string_view(line.data(), line.size()), end);
    out.truncate(end - out.constData());
    return status;
}

} // namespace uc::cli

#include "prefs/RegistryDocument.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace uc::prefs {

namespace {

bool SamePath(QStringView a, QStringView b) {
    // Case folding keeps the length, so the sizes settle most comparisons at once: keys
    // on one path share long prefixes, and comparing those in full made a file of many
    // nested keys take quadratic time in its length. Names that match are nearly always
    // spelled alike, which a plain comparison settles fastest.
    return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
}

// FNV-1a over the case-folded code points: equal for texts that SamePath finds equal.
// Fed one code unit at a time, so that the hash of each prefix of a path comes on the
// way.
class FoldedHash {
    static constexpr std::array<char16_t, 128> kAsciiFolded = [] {
        std::array<char16_t, 128> folded{};
        for (char16_t c = 0; c < 128; ++c) {
            folded[c] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        }
        return folded;
    }();

public:
    void Add(char16_t unit) {
        if ((unit | high_) < 0x80) {
            // ASCII, by far the most common, folds through a small table.
            Mix(kAsciiFolded[unit]);
            return;
        }
        if (QChar::isHighSurrogate(unit)) {
            high_ = unit;
            return;
        }
        char32_t point = unit;
        if (high_ != 0 && QChar::isLowSurrogate(unit)) {
            point = QChar::surrogateToUcs4(high_, unit);
        } else if (high_ != 0) {
            Mix(high_);
        }
        high_ = 0;
        Mix(QChar::toCaseFolded(point));
    }
    std::uint64_t value() const {
        FoldedHash copy = *this;
        if (copy.high_ != 0) {
            copy.Mix(copy.high_);
        }
        return copy.hash_;
    }

private:
    void Mix(char32_t point) { hash_ = (hash_ ^ point) * 1099511628211ULL; }

    std::uint64_t hash_ = 14695981039346656037ULL;
    char16_t high_ = 0;
};

std::uint64_t HashOf(QStringView text) {
    FoldedHash hash;
    const char16_t* units = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        hash.Add(units[i]);
    }
    return hash.value();
}

// Mixes a key's position into the hash of one of its value names.
std::uint64_t ValueSlotHash(std::size_t key, QStringView name) {
    return HashOf(name) ^ ((key + 1) * 0x9E3779B97F4A7C15ULL);
}

bool IsParentOf(QStringView parent, QStringView child) {
    return child.size() > parent.size() + 1 && child[parent.size()] == QLatin1Char('\\') &&
           SamePath(child.left(parent.size()), parent);
}

// ---- Encodings ----

// Windows-1251, the code page a Russian Windows writes, from 0x80 on. 0x98 is not
// assigned and stays U+0098, as Windows converts it.
constexpr char16_t kWindows1251[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The file's text in UTF-8.
QByteArray FromWindows1251(QByteArrayView bytes) {
    static constexpr std::array<char16_t, 256> kUnits = [] {
        std::array<char16_t, 256> units{};
        for (int i = 0; i < 256; ++i) {
            units[std::size_t(i)] = i < 0x80 ? char16_t(i) : kWindows1251[i - 0x80];
        }
        return units;
    }();
    QString text(bytes.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out[i] = kUnits[in[i]];
    }
    return text.toUtf8();
}

// `text` in Windows-1251, or nothing when a character is not in it.
std::optional<QByteArray> ToWindows1251(QStringView text) {
    // The byte of every UTF-16 unit, 0 for none (U+0000 is the one unit whose byte is 0).
    static const std::vector<unsigned char> kBytes = [] {
        std::vector<unsigned char> bytes(0x10000, 0);
        for (int i = 0; i < 0x80; ++i) {
            bytes[std::size_t(i)] = static_cast<unsigned char>(i);
        }
        for (int i = 0; i < 0x80; ++i) {
            bytes[kWindows1251[i]] = static_cast<unsigned char>(0x80 + i);
        }
        return bytes;
    }();
    QByteArray out(text.size(), Qt::Uninitialized);
    char* bytes = out.data();
    const char16_t* in = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const unsigned char byte = kBytes[in[i]];
        if (byte == 0 && in[i] != 0) {
            return std::nullopt;
        }
        bytes[i] = static_cast<char>(byte);
    }
    return out;
}

QByteArray ToUtf16Le(QStringView text) {
    QByteArray out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        out.append(static_cast<char>(c.unicode() & 0xFF));
        out.append(static_cast<char>(c.unicode() >> 8));
    }
    return out;
}

// Callers strip the file's byte-order mark themselves, so a U+FEFF left at the start is
// the text's own character (a hex(1) value may begin with one) and must be kept.
QString FromUtf16Le(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless |
                                                        QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString DecodeUtf8(QByteArrayView utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");
constexpr QByteArrayView kUtf16LeMark("\xFF\xFE");

// The file as UTF-8, and its encoding: UTF-16 or UTF-8 after a byte-order mark; without
// one, UTF-8 when it is valid UTF-8, else Windows-1251. A file that is UTF-8 already is
// not copied: `storage` holds the text only when it had to be converted.
QByteArrayView DecodeFile(QByteArrayView bytes, QByteArray& storage, FileForm::Encoding& encoding) {
    if (bytes.startsWith(kUtf16LeMark)) {
        encoding = FileForm::Encoding::Utf16Le;
        storage = FromUtf16Le(bytes.sliced(2)).toUtf8();
        return storage;
    }
    if (bytes.startsWith(kUtf8Mark)) {
        encoding = FileForm::Encoding::Utf8WithBom;
        return bytes.sliced(3);
    }
    if (bytes.isValidUtf8()) {
        encoding = FileForm::Encoding::Utf8;
        return bytes;
    }
    encoding = FileForm::Encoding::Windows1251;
    storage = FromWindows1251(bytes);
    return storage;
}

// UTF-8 text as a file in `encoding`, or nothing when the encoding cannot hold it.
std::optional<QByteArray> EncodeFile(QByteArray utf8, FileForm::Encoding encoding) {
    switch (encoding) {
    case FileForm::Encoding::Utf8:
        return utf8;
    case FileForm::Encoding::Utf8WithBom:
        return kUtf8Mark.toByteArray() + utf8;
    case FileForm::Encoding::Utf16Le:
        return kUtf16LeMark.toByteArray() + ToUtf16Le(QString::fromUtf8(utf8));
    case FileForm::Encoding::Windows1251: {
        std::optional<QByteArray> bytes = ToWindows1251(QString::fromUtf8(utf8));
        // Text that happens to be valid UTF-8 would be read back as UTF-8.
        if (!bytes || bytes->isValidUtf8()) {
            return std::nullopt;
        }
        return bytes;
    }
    }
    return std::nullopt;
}

// ---- Writing ----

void AppendHexByte(QByteArray& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out.append(kDigits[byte >> 4]);
    out.append(kDigits[byte & 0xF]);
}

bool IsControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

// The control characters but NUL, for strcspn(), which stops at a NUL anyway. Scanning
// with the C library leaves these loops out of a fuzzing build's instrumentation.
constexpr std::array<char, 33> kControls = [] {
    std::array<char, 33> controls{};
    for (int i = 1; i < 0x20; ++i) {
        controls[std::size_t(i - 1)] = static_cast<char>(i);
    }
    controls[31] = '\x7F';
    return controls;
}();

// What AppendQuoted() escapes but NUL: backslash, quote and control characters but tab.
constexpr std::array<char, 34> kEscaped = [] {
    std::array<char, 34> escaped{'\\', '"'};
    std::size_t n = 2;
    for (const char c : kControls) {
        if (c != '\t' && c != '\0') {
            escaped[n++] = c;
        }
    }
    return escaped;
}();

// A quoted name or text: backslash and quote escaped as regedit does, a line break as
// \n or \r as Wine's regedit writes it, so that no line break ever enters the file. A tab
// stays as it is; any other control character, which only a value name can hold
// here, is written as \xHH.
void AppendQuoted(QByteArray& out, const QByteArray& utf8) {
    out.append('"');
    const char* next = utf8.constData();
    const char* const end = next + utf8.size();
    while (next < end) {
        const std::size_t plain = std::strcspn(next, kEscaped.data());
        out.append(next, std::min<qsizetype>(qsizetype(plain), end - next));
        next += plain;
        if (next >= end) {
            break;
        }
        const char ch = *next++;
        if (ch == '\\' || ch == '"') {
            out.append('\\');
            out.append(ch);
        } else if (ch == '\n') {
            out.append("\\n");
        } else if (ch == '\r') {
            out.append("\\r");
        } else {
            out.append("\\x");
            AppendHexByte(out, static_cast<unsigned char>(ch));
        }
    }
    out.append('"');
}

// Hex data, wrapped as regedit does: a line goes on after a comma and a backslash once
// it is past 76 columns, the next one indented by two.
void AppendHexData(QByteArray& out, const QByteArray& data, qsizetype lineStart,
                   QByteArrayView lineEnd) {
    const QByteArray hex = data.toHex(','); // "aa,bb,cc": three characters a byte
    qsizetype column = out.size() - lineStart;
    for (qsizetype done = 0; done < data.size();) {
        const qsizetype fit = std::min(column > 76 ? 1 : (76 - column) / 3 + 1, data.size() - done);
        out.append(QByteArrayView(hex).sliced(done * 3, fit * 3 - 1));
        done += fit;
        if (done < data.size()) {
            out.append(",\\");
            out.append(lineEnd);
            out.append("  ");
            column = 2;
        }
    }
}

// Text data that regedit reads back unchanged from a quoted text: valid UTF-8 without
// control characters (a NUL among them).
bool FitsInQuotes(const QByteArray& data) {
    return data.isValidUtf8() &&
           std::strcspn(data.constData(), kControls.data()) == std::size_t(data.size());
}

// The bytes of hex(1) data in the file's form: UTF-16LE in a version 5 file, the file's
// code page in a Windows-1251 REGEDIT4 file, the bytes themselves in any other. Nothing
// when the form cannot hold the text.
std::optional<QByteArray> TextAsHex(const QByteArray& data, const FileForm& form) {
    if (form.header == FileForm::Header::Version5) {
        if (!data.isValidUtf8()) {
            return std::nullopt;
        }
        return ToUtf16Le(DecodeUtf8(data));
    }
    if (form.encoding == FileForm::Encoding::Windows1251) {
        if (!data.isValidUtf8()) {
            return std::nullopt;
        }
        return ToWindows1251(DecodeUtf8(data));
    }
    return data;
}

bool AppendValue(QByteArray& out, const RegistryValue& value, const FileForm& form,
                 QByteArrayView lineEnd) {
    const qsizetype lineStart = out.size();
    if (value.name.isEmpty()) {
        out.append('@');
    } else {
        AppendQuoted(out, value.name.toUtf8());
    }
    out.append('=');
    if (value.type == kTypeText && FitsInQuotes(value.data)) {
        AppendQuoted(out, value.data);
    } else if (value.type == kTypeNumber && value.data.size() == 4) {
        const auto* b = reinterpret_cast<const unsigned char*>(value.data.constData());
        const std::uint32_t number =
            b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
        out.append("dword:");
        out.append(QByteArray::number(number, 16).rightJustified(8, '0'));
    } else if (value.type == kTypeText) {
        const std::optional<QByteArray> bytes = TextAsHex(value.data, form);
        if (!bytes) {
            return false;
        }
        out.append("hex(1):");
        AppendHexData(out, *bytes, lineStart, lineEnd);
    } else {
        if (value.type == kTypeBinary) {
            out.append("hex:");
        } else {
            out.append("hex(");
            out.append(QByteArray::number(value.type, 16));
            out.append("):");
        }
        AppendHexData(out, value.data, lineStart, lineEnd);
    }
    out.append(lineEnd);
    return true;
}

// The whole file in `form`, or nothing when the form cannot hold the document.
std::optional<QByteArray> Render(const std::vector<RegistryKey>& keys, const FileForm& form) {
    const QByteArrayView lineEnd = form.crlf ? QByteArrayView("\r\n") : QByteArrayView("\n");
    QByteArray out(form.header == FileForm::Header::Version5
                       ? "Windows Registry Editor Version 5.00"
                       : "REGEDIT4");
    out.append(lineEnd);
    for (const RegistryKey& key : keys) {
        out.append(lineEnd);
        out.append('[');
        out.append(key.path.toUtf8());
        out.append(']');
        out.append(lineEnd);
        for (const RegistryValue& value : key.values) {
            if (!AppendValue(out, value, form, lineEnd)) {
                return std::nullopt;
            }
        }
    }
    return EncodeFile(std::move(out), form.encoding);
}

// ---- Reading ----

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Reads a quoted text starting at `pos` (on the opening quote). Leaves `pos` after the
// closing quote. \\ and \" are escapes, as in regedit, and so are \n and \r, as Wine's
// regedit writes a line break; \xHH is a control character, as this program once wrote
// it. Any other backslash stands for itself, as regedit reads it. The text is a part of
// the line, or, where escapes made it differ, held in `storage`.
std::optional<QByteArrayView> ReadQuoted(QByteArrayView line, qsizetype& pos, QByteArray& storage) {
    if (pos >= line.size() || line[pos] != '"') {
        return std::nullopt;
    }
    ++pos;
    qsizetype quote = line.indexOf('"', pos);
    qsizetype backslash = line.indexOf('\\', pos);
    if (quote >= 0 && (backslash < 0 || quote < backslash)) {
        const QByteArrayView text = line.sliced(pos, quote - pos);
        pos = quote + 1;
        return text;
    }
    storage.clear();
    while (quote >= 0) {
        if (backslash < 0 || quote < backslash) {
            storage.append(line.sliced(pos, quote - pos));
            pos = quote + 1;
            return QByteArrayView(storage);
        }
        storage.append(line.sliced(pos, backslash - pos));
        pos = backslash;
        const char next = pos + 1 < line.size() ? line[pos + 1] : '\0';
        if (next == '\\' || next == '"') {
            storage.append(next);
            pos += 2;
        } else if (next == 'n' || next == 'r') {
            storage.append(next == 'n' ? '\n' : '\r');
            pos += 2;
        } else if (next == 'x' && pos + 3 < line.size() && HexValue(line[pos + 2]) >= 0 &&
                   HexValue(line[pos + 3]) >= 0 &&
                   IsControl(static_cast<unsigned char>(HexValue(line[pos + 2]) * 16 +
                                                        HexValue(line[pos + 3])))) {
            storage.append(
                static_cast<char>(HexValue(line[pos + 2]) * 16 + HexValue(line[pos + 3])));
            pos += 4;
        } else {
            storage.append('\\');
            pos += 1;
        }
        if (quote < pos) {
            quote = line.indexOf('"', pos);
        }
        backslash = line.indexOf('\\', pos);
    }
    return std::nullopt; // no closing quote
}

std::optional<QByteArray> ReadHexBytes(QByteArrayView text) {
    QByteArray out;
    int digits = 0;
    int current = 0;
    for (const char ch : text) {
        if (ch == ',') {
            if (digits == 0) {
                return std::nullopt;
            }
            out.append(static_cast<char>(current));
            digits = 0;
            current = 0;
        } else if (ch == ' ' || ch == '\t') {
            continue;
        } else {
            const int v = HexValue(ch);
            if (v < 0 || digits == 2) {
                return std::nullopt;
            }
            current = current * 16 + v;
            ++digits;
        }
    }
    if (digits > 0) {
        out.append(static_cast<char>(current));
    } else if (!out.isEmpty()) {
        return std::nullopt; // trailing comma
    }
    return out;
}

bool IsBlank(char c) {
    // NUL bytes count as blank: a file system may leave a run of them after a crash.
    return c == ' ' || c == '\t' || c == '\r' || c == '\0';
}

QByteArrayView Trimmed(QByteArrayView v) {
    while (!v.isEmpty() && IsBlank(v.front())) {
        v = v.sliced(1);
    }
    while (!v.isEmpty() && IsBlank(v.back())) {
        v.chop(1);
    }
    return v;
}

// The data of a value line without a comment after it (" ; note"), trimmed. Only for
// data that holds no quotes.
QByteArrayView WithoutComment(QByteArrayView data) {
    const qsizetype semicolon = data.indexOf(';');
    return semicolon < 0 ? data : Trimmed(data.first(semicolon));
}

// The file's lines, one after the other. LF, CR LF and a lone CR all end a line, so that
// a file from any system reads.
class LineReader {
public:
    explicit LineReader(QByteArrayView text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    QByteArrayView Next() {
        const qsizetype start = pos_;
        if (lineFeed_ < start) {
            lineFeed_ = text_.indexOf('\n', start);
            if (lineFeed_ < 0) {
                lineFeed_ = text_.size();
            }
        }
        qsizetype end = lineFeed_;
        const qsizetype carriageReturn = text_.sliced(start, end - start).indexOf('\r');
        if (carriageReturn >= 0) {
            end = start + carriageReturn;
        }
        pos_ = end + 1;
        crlf_ = end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n';
        if (crlf_) {
            ++pos_;
        }
        return text_.sliced(start, end - start);
    }

    // Whether the line that Next() returned last ended with CR LF.
    bool EndedWithCrLf() const { return crlf_; }

private:
    QByteArrayView text_;
    qsizetype pos_ = 0;
    qsizetype lineFeed_ = -1; // the next LF at or after pos_, or the end
    bool crlf_ = false;
};

// True for a value line whose data is in hex form, the only form that may go on over
// several lines.
bool IsHexValueLine(QByteArrayView line) {
    qsizetype pos = 0;
    if (line.startsWith('@')) {
        pos = 1;
    } else if (QByteArray storage; !ReadQuoted(line, pos, storage)) {
        return false;
    }
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
        ++pos;
    }
    return pos < line.size() && line[pos] == '=' && Trimmed(line.sliced(pos + 1)).startsWith("hex");
}

// The values of every key read so far, by key and name, so that a file with many values,
// or one that comes back to a key many times, reads in linear time. A deleted value is
// only marked while the file is read, and dropped at the end.
class ValueIndex {
public:
    explicit ValueIndex(std::vector<RegistryKey>& keys) : keys_(keys) {}

    void Set(std::size_t key, const QString& name, std::uint32_t type, QByteArray data) {
        const std::uint64_t hash = ValueSlotHash(key, name);
        const std::uint32_t found = Find(key, name, hash);
        if (found != HashIndex::kNone) {
            RegistryValue& value = keys_[key].values[slots_[found].value];
            value.type = type;
            value.data = std::move(data);
            return;
        }
        std::vector<RegistryValue>& values = keys_[key].values;
        values.push_back(RegistryValue{name, type, std::move(data)});
        slots_.push_back(Slot{key, values.size() - 1});
        index_.Insert(hash, static_cast<std::uint32_t>(slots_.size() - 1));
    }

    void Delete(std::size_t key, const QString& name) {
        const std::uint64_t hash = ValueSlotHash(key, name);
        const std::uint32_t found = Find(key, name, hash);
        if (found != HashIndex::kNone) {
            deleted_.push_back(slots_[found]);
            index_.Remove(hash, found);
        }
    }

    // Drops the deleted values, keeping the others in their order.
    void DropDeleted() {
        std::sort(deleted_.begin(), deleted_.end(), [](const Slot& a, const Slot& b) {
            return a.key != b.key ? a.key < b.key : a.value < b.value;
        });
        for (std::size_t next = 0; next < deleted_.size();) {
            const std::size_t key = deleted_[next].key;
            std::vector<RegistryValue>& values = keys_[key].values;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < values.size(); ++i) {
                if (next < deleted_.size() && deleted_[next].key == key &&
                    deleted_[next].value == i) {
                    ++next;
                    continue;
                }
                if (kept != i) {
                    values[kept] = std::move(values[i]);
                }
                ++kept;
            }
            values.resize(kept);
        }
    }

private:
    struct Slot {
        std::size_t key;
        std::size_t value;
    };

    std::uint32_t Find(std::size_t key, QStringView name, std::uint64_t hash) const {
        return index_.Find(hash, [&](std::uint32_t slot) {
            return slots_[slot].key == key &&
                   SamePath(keys_[key].values[slots_[slot].value].name, name);
        });
    }

    std::vector<RegistryKey>& keys_;
    std::vector<Slot> slots_;
    HashIndex index_;
    std::vector<Slot> deleted_;
};

struct ParsedValue {
    QString name;
    std::uint32_t type = 0;
    QByteArray data;
    bool deletion = false;
};

// hex(1) data is text in the file's form: see TextAsHex().
std::optional<ParsedValue> ParseValueLine(QByteArrayView line, const FileForm& form) {
    ParsedValue result;
    qsizetype pos = 0;
    if (line.startsWith('@')) {
        pos = 1;
    } else {
        QByteArray storage;
        const std::optional<QByteArrayView> name = ReadQuoted(line, pos, storage);
        if (!name) {
            return std::nullopt;
        }
        result.name = DecodeUtf8(*name);
    }
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
        ++pos;
    }
    if (pos >= line.size() || line[pos] != '=') {
        return std::nullopt;
    }
    QByteArrayView data = Trimmed(line.sliced(pos + 1));
    if (data.startsWith('"')) {
        qsizetype at = 0;
        QByteArray storage;
        const std::optional<QByteArrayView> text = ReadQuoted(data, at, storage);
        const QByteArrayView rest = Trimmed(data.sliced(at));
        if (!text || !(rest.isEmpty() || rest.startsWith(';'))) {
            return std::nullopt;
        }
        result.type = kTypeText;
        result.data = text->toByteArray();
        return result;
    }
    data = WithoutComment(data);
    if (data == QByteArrayView("-")) {
        result.deletion = true;
        return result;
    }
    if (data.startsWith("dword:")) {
        const QByteArrayView digits = data.sliced(6);
        if (digits.isEmpty() || digits.size() > 8) {
            return std::nullopt;
        }
        std::uint32_t number = 0;
        for (const char ch : digits) {
            const int v = HexValue(ch);
            if (v < 0) {
                return std::nullopt;
            }
            number = number * 16 + static_cast<std::uint32_t>(v);
        }
        result.type = kTypeNumber;
        for (int i = 0; i < 4; ++i) {
            result.data.append(static_cast<char>((number >> (8 * i)) & 0xFF));
        }
        return result;
    }
    QByteArrayView hex;
    if (data.startsWith("hex:")) {
        result.type = kTypeBinary;
        hex = data.sliced(4);
    } else if (data.startsWith("hex(")) {
        const qsizetype close = data.indexOf(')');
        if (close < 5 || close > 12 || close + 1 >= data.size() || data[close + 1] != ':') {
            return std::nullopt;
        }
        std::uint32_t type = 0;
        for (const char ch : data.sliced(4, close - 4)) {
            const int v = HexValue(ch);
            if (v < 0) {
                return std::nullopt;
            }
            type = type * 16 + static_cast<std::uint32_t>(v);
        }
        result.type = type;
        hex = data.sliced(close + 2);
    } else {
        return std::nullopt;
    }
    std::optional<QByteArray> bytes = ReadHexBytes(hex);
    if (!bytes) {
        return std::nullopt;
    }
    if (result.type == kTypeText && form.header == FileForm::Header::Version5) {
        *bytes = FromUtf16Le(*bytes).toUtf8();
    } else if (result.type == kTypeText && form.encoding == FileForm::Encoding::Windows1251) {
        *bytes = FromWindows1251(*bytes);
    }
    result.data = std::move(*bytes);
    return result;
}

} // namespace

QString TextFromUtf8(QByteArrayView utf8) {
    return DecodeUtf8(utf8);
}

bool IsValidKeyPath(QStringView path) {
    qsizetype start = 0;
    for (qsizetype depth = 0;; ++depth) { // levels below the root
        const qsizetype slash = path.indexOf(QLatin1Char('\\'), start);
        const qsizetype length = (slash < 0 ? path.size() : slash) - start;
        if (length == 0 || length > kMaxKeyNameLength || depth > kMaxKeyDepth) {
            return false;
        }
        if (slash < 0) {
            return true;
        }
        start = slash + 1;
    }
}

std::optional<RegistryDocument> RegistryDocument::Parse(QByteArrayView raw) {
    RegistryDocument document;
    FileForm& form = document.form_;
    QByteArray converted;
    LineReader lines(DecodeFile(raw, converted, form.encoding));
    ValueIndex values(document.keys_);
    constexpr std::size_t kNoKey = SIZE_MAX;
    std::size_t current = kNoKey; // the key that value lines go to
    bool inDeletedKey = false;
    bool sawHeader = false;

    while (!lines.AtEnd()) {
        QByteArray joined;
        QByteArrayView line = Trimmed(lines.Next());
        // Hex data may continue on the next lines after a trailing backslash.
        if (line.endsWith('\\') && IsHexValueLine(line)) {
            joined = line.chopped(1).toByteArray();
            while (!lines.AtEnd()) {
                const QByteArrayView next = Trimmed(lines.Next());
                if (next.endsWith('\\')) {
                    joined.append(next.chopped(1));
                } else {
                    joined.append(next);
                    break;
                }
            }
            line = joined;
        }

        if (line.isEmpty() || line.startsWith(';')) {
            continue;
        }
        if (!sawHeader) {
            // Without its header the file is no registry file at all.
            if (line.compare("Windows Registry Editor Version 5.00", Qt::CaseInsensitive) == 0) {
                form.header = FileForm::Header::Version5;
            } else if (line.compare("REGEDIT4", Qt::CaseInsensitive) != 0) {
                return std::nullopt;
            }
            form.crlf = lines.EndedWithCrLf();
            sawHeader = true;
            continue;
        }
        // From here on, as regedit does, a line that cannot be read is passed over and
        // counted, and so are the values of a key line that cannot be read.
        if (line.startsWith('[')) {
            current = kNoKey;
            inDeletedKey = false;
            if (!line.endsWith(']') || line.size() < 3) {
                ++document.skippedLines_;
                continue;
            }
            QByteArrayView path = line.sliced(1, line.size() - 2);
            if (path.startsWith('-')) {
                inDeletedKey = true;
                continue;
            }
            QString name = QString::fromUtf8(path);
            if (!IsValidKeyPath(name)) {
                ++document.skippedLines_;
                continue;
            }
            current = document.CreateKeyFrom(std::move(name));
            continue;
        }
        if (inDeletedKey) {
            continue;
        }
        std::optional<ParsedValue> value = ParseValueLine(line, form);
        if (!value || current == kNoKey) {
            ++document.skippedLines_;
        } else if (value->deletion) {
            values.Delete(current, value->name);
        } else {
            values.Set(current, value->name, value->type, std::move(value->data));
        }
    }
    if (!sawHeader) {
        return std::nullopt;
    }
    values.DropDeleted();
    return document;
}

QByteArray RegistryDocument::Serialize() const {
    // A form that cannot hold everything gives way to UTF-8, which holds any name and
    // text; and, for text data that is not UTF-8, to REGEDIT4, whose hex(1) holds any
    // bytes.
    FileForm utf8 = form_;
    utf8.encoding = FileForm::Encoding::Utf8;
    FileForm plain = utf8;
    plain.header = FileForm::Header::Regedit4;
    for (const FileForm& form : {form_, utf8}) {
        if (std::optional<QByteArray> text = Render(keys_, form)) {
            return std::move(*text);
        }
    }
    return Render(keys_, plain).value_or(QByteArray());
}

RegistryKey* RegistryDocument::FindKey(QStringView path) {
    return FindKey(path, HashOf(path));
}

RegistryKey* RegistryDocument::FindKey(QStringView path, std::uint64_t foldedHash) {
    const std::uint32_t found = index_.Find(
        foldedHash, [&](std::uint32_t position) { return SamePath(keys_[position].path, path); });
    return found == HashIndex::kNone ? nullptr : &keys_[found];
}

const RegistryKey* RegistryDocument::FindKey(QStringView path) const {
    return const_cast<RegistryDocument*>(this)->FindKey(path);
}

RegistryKey& RegistryDocument::CreateKey(QStringView path) {
    if (RegistryKey* key = FindKey(path)) {
        return *key;
    }
    return keys_[CreateKeyFrom(path.toString())];
}

std::size_t RegistryDocument::CreateKeyFrom(QString&& path) {
    // The end and hash of every key on the path, the shortest first; kept from call to
    // call, since a file calls this once a key line.
    thread_local std::vector<std::pair<qsizetype, std::uint64_t>> onPath;
    onPath.clear();
    FoldedHash hash;
    const char16_t* units = QStringView(path).utf16();
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (units[i] == u'\\') {
            onPath.emplace_back(i, hash.value());
        }
        hash.Add(units[i]);
    }
    onPath.emplace_back(path.size(), hash.value());
    // Every key's parents exist, so the search ends at the longest key on the path that
    // exists. In a file that names each parent before its children that is the key or
    // its parent: a key line costs time in proportion to its length, not its depth.
    std::size_t missing = onPath.size();
    for (; missing > 0; --missing) {
        const auto& [end, prefixHash] = onPath[missing - 1];
        if (RegistryKey* key = FindKey(QStringView(path).left(end), prefixHash)) {
            if (missing == onPath.size()) {
                return static_cast<std::size_t>(key - keys_.data());
            }
            break;
        }
    }
    // The missing ones, the shortest first, so that a parent always precedes its children
    // in the file.
    for (std::size_t i = missing; i < onPath.size(); ++i) {
        const bool whole = i + 1 == onPath.size();
        keys_.push_back(RegistryKey{whole ? std::move(path) : path.left(onPath[i].first), {}});
        index_.Insert(onPath[i].second, static_cast<std::uint32_t>(keys_.size() - 1));
    }
    return keys_.size() - 1;
}

bool RegistryDocument::DeleteKey(QStringView path) {
    const RegistryKey* key = FindKey(path);
    if (key == nullptr) {
        return false;
    }
    const bool hasChildren = std::any_of(keys_.begin(), keys_.end(), [&](const RegistryKey& other) {
        return IsParentOf(path, other.path);
    });
    if (hasChildren) {
        return false;
    }
    keys_.erase(keys_.begin() + (key - keys_.data()));
    RebuildIndex();
    return true;
}

void RegistryDocument::RebuildIndex() {
    index_.Clear();
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        index_.Insert(HashOf(keys_[i].path), static_cast<std::uint32_t>(i));
    }
}

RegistryValue* RegistryDocument::FindValue(RegistryKey& key, QStringView name) {
    auto it = std::find_if(key.values.begin(), key.values.end(),
                           [&](const RegistryValue& v) { return SamePath(v.name, name); });
    return it == key.values.end() ? nullptr : &*it;
}

const RegistryValue* RegistryDocument::FindValue(const RegistryKey& key, QStringView name) {
    return FindValue(const_cast<RegistryKey&>(key), name);
}

void RegistryDocument::SetValue(RegistryKey& key, const QString& name, std::uint32_t type,
                                QByteArray data) {
    if (RegistryValue* existing = FindValue(key, name)) {
        existing->type = type;
        existing->data = std::move(data);
        return;
    }
    key.values.push_back(RegistryValue{name, type, std::move(data)});
}

bool RegistryDocument::DeleteValue(RegistryKey& key, QStringView name) {
    auto it = std::find_if(key.values.begin(), key.values.end(),
                           [&](const RegistryValue& v) { return SamePath(v.name, name); });
    if (it == key.values.end()) {
        return false;
    }
    key.values.erase(it);
    return true;
}

bool RegistryDocument::operator==(const RegistryDocument& other) const {
    if (keys_.size() != other.keys_.size()) {
        return false;
    }
    for (size_t i = 0; i < keys_.size(); ++i) {
        const RegistryKey& a = keys_[i];
        const RegistryKey& b = other.keys_[i];
        if (a.path != b.path || a.values.size() != b.values.size()) {
            return false;
        }
        for (size_t j = 0; j < a.values.size(); ++j) {
            const RegistryValue& x = a.values[j];
            const RegistryValue& y = b.values[j];
            if (x.name != y.name || x.type != y.type || x.data != y.data) {
                return false;
            }
        }
    }
    return true;
}

} // namespace uc::prefs

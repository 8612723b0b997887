// Reading the document from its text: the REGEDIT4 file that Parse() reads.
#include "prefs/RegistryDocument.h"

#include "FoldedHash_p.h"
#include "RegistryText_p.h"
#include "TextEncodings_p.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace uc::prefs {

namespace {

// Whether the bytes that are not ASCII mostly make valid UTF-8 sequences: a UTF-8 file
// with a stray byte of another encoding still is UTF-8, while Windows-1251 text hardly
// ever forms a valid sequence.
bool MostlyUtf8(QByteArrayView bytes) {
    qsizetype valid = 0;
    qsizetype invalid = 0;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        if (b[i] < 0x80) {
            ++i;
            continue;
        }
        const int length = b[i] >= 0xC2 && b[i] <= 0xDF   ? 2
                           : b[i] >= 0xE0 && b[i] <= 0xEF ? 3
                           : b[i] >= 0xF0 && b[i] <= 0xF4 ? 4
                                                          : 0;
        bool ok = length > 0 && i + length <= size;
        for (int k = 1; ok && k < length; ++k) {
            ok = (b[i + k] & 0xC0) == 0x80;
        }
        if (ok) {
            valid += length;
            i += length;
        } else {
            ++invalid;
            ++i;
        }
    }
    return valid > invalid;
}

} // namespace

bool ReadsAsUtf8(QByteArrayView bytes) {
    return bytes.isValidUtf8() || MostlyUtf8(bytes);
}

namespace {

// The file as UTF-8, and its encoding: UTF-16 or UTF-8 after a byte-order mark; without
// one, UTF-8 when most of its text is valid UTF-8, else Windows-1251. One bad byte never
// decides the encoding of the whole file: in a file that is mostly UTF-8, `badLines`
// says that lines that are not valid UTF-8 are bad lines. A file that is UTF-8 already
// is not copied: `storage` holds the text only when it had to be converted.
QByteArrayView DecodeFile(QByteArrayView bytes, QByteArray& storage, FileForm::Encoding& encoding,
                          bool& badLines) {
    badLines = false;
    if (bytes.startsWith(kUtf16LeMark)) {
        encoding = FileForm::Encoding::Utf16Le;
        storage = FromUtf16Le(bytes.sliced(2)).toUtf8();
        return storage;
    }
    if (bytes.startsWith(kUtf8Mark)) {
        encoding = FileForm::Encoding::Utf8WithBom;
        badLines = !bytes.isValidUtf8();
        return bytes.sliced(3);
    }
    if (ReadsAsUtf8(bytes)) {
        encoding = FileForm::Encoding::Utf8;
        badLines = !bytes.isValidUtf8();
        return bytes;
    }
    encoding = FileForm::Encoding::Windows1251;
    storage = FromWindows1251(bytes);
    return storage;
}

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
// regedit writes a line break; \xHH is a control character, a form that stores written
// by earlier versions hold. Any other backslash stands for itself, as regedit reads it. The text is
// a part of the line, or, where escapes made it differ, held in `storage`. `lineBreakEscape`, when
// given, is set when \n, \r or \xHH was read: a text that holds what they stand for is written back
// in hex(1), no longer as it was typed.
std::optional<QByteArrayView> ReadQuoted(QByteArrayView line, qsizetype& pos, QByteArray& storage,
                                         bool* lineBreakEscape = nullptr) {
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
            if (lineBreakEscape != nullptr) {
                *lineBreakEscape = true;
            }
        } else if (next == 'x' && pos + 3 < line.size() && HexValue(line[pos + 2]) >= 0 &&
                   HexValue(line[pos + 3]) >= 0 &&
                   IsControl(static_cast<unsigned char>(HexValue(line[pos + 2]) * 16 +
                                                        HexValue(line[pos + 3])))) {
            storage.append(
                static_cast<char>(HexValue(line[pos + 2]) * 16 + HexValue(line[pos + 3])));
            pos += 4;
            if (lineBreakEscape != nullptr) {
                *lineBreakEscape = true;
            }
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
    // Where the next line starts.
    qsizetype Position() const { return pos_; }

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
// or one that comes back to a key many times, reads in linear time. A key with few
// values is searched through, which takes no memory beyond the values; the values of a
// key that grows past that are indexed. A deleted value of an indexed key is only marked
// while the file is read, and dropped at the end.
class ValueIndex {
public:
    explicit ValueIndex(std::vector<RegistryKey>& keys) : keys_(keys) {}

    void Set(std::size_t key, const QString& name, std::uint32_t type, QByteArray data) {
        std::vector<RegistryValue>& values = keys_[key].values;
        if (!Indexed(key)) {
            if (RegistryValue* value = RegistryDocument::FindValue(keys_[key], name)) {
                value->type = type;
                value->data = std::move(data);
                return;
            }
            values.push_back(RegistryValue{name, type, std::move(data)});
            if (values.size() >= kSearched) {
                StartIndexing(key);
            }
            return;
        }
        const std::uint64_t hash = ValueSlotHash(key, name);
        const std::uint32_t found = Find(key, name, hash);
        if (found != HashIndex::kNone) {
            RegistryValue& value = values[slots_[found].value];
            value.type = type;
            value.data = std::move(data);
            return;
        }
        values.push_back(RegistryValue{name, type, std::move(data)});
        slots_.push_back(Slot{key, values.size() - 1});
        index_.Insert(hash, static_cast<std::uint32_t>(slots_.size() - 1));
    }

    void Delete(std::size_t key, const QString& name) {
        if (!Indexed(key)) {
            RegistryDocument::DeleteValue(keys_[key], name);
            return;
        }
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
    // A key with fewer values than this is searched through.
    static constexpr std::size_t kSearched = 16;

    struct Slot {
        std::size_t key;
        std::size_t value;
    };

    bool Indexed(std::size_t key) const { return key < indexed_.size() && indexed_[key]; }

    void StartIndexing(std::size_t key) {
        if (indexed_.size() <= key) {
            indexed_.resize(std::max(key + 1, keys_.size()));
        }
        indexed_[key] = true;
        const std::vector<RegistryValue>& values = keys_[key].values;
        for (std::size_t i = 0; i < values.size(); ++i) {
            slots_.push_back(Slot{key, i});
            index_.Insert(ValueSlotHash(key, values[i].name),
                          static_cast<std::uint32_t>(slots_.size() - 1));
        }
    }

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
    std::vector<bool> indexed_; // by key
};

// Value names as they were last read, so that a name that many keys share (as every
// key of a program's settings has its "Version" or "Value") is held once, not once a
// key.
class NameCache {
public:
    QString Shared(QString name) {
        QString& cached = names_[HashOf(name) % names_.size()];
        if (cached == name) {
            return cached;
        }
        cached = std::move(name);
        return cached;
    }

private:
    std::array<QString, 64> names_;
};

struct ParsedValue {
    QString name;
    std::uint32_t type = 0;
    QByteArray data;
    bool deletion = false;
    // The line is read differently from how a rewrite writes it back.
    bool rewritten = false;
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
        result.name = TextFromUtf8(*name);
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
        const std::optional<QByteArrayView> text = ReadQuoted(data, at, storage, &result.rewritten);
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

std::optional<RegistryDocument> RegistryDocument::Parse(QByteArrayView raw) {
    return Parse(raw, {});
}

std::optional<RegistryDocument>
RegistryDocument::Parse(QByteArrayView raw, const std::function<void(qsizetype)>& doneBefore) {
    RegistryDocument document;
    FileForm& form = document.form_;
    QByteArray converted;
    bool badLines = false;
    const QByteArrayView text = DecodeFile(raw, converted, form.encoding, badLines);
    LineReader lines(text);
    document.parsedSize_ = text.size();
    ValueIndex values(document.keys_);
    NameCache valueNames;
    // Room for the keys that have lines of their own, and for the few that a write adds,
    // so that the list of keys is not copied as it grows.
    document.Reserve(std::size_t(text.count("\n[")) + 64);
    constexpr std::size_t kNoKey = SIZE_MAX;
    std::size_t current = kNoKey; // the key that value lines go to
    bool inDeletedKey = false;
    bool sawHeader = false;
    // A key line that ended the hex data before it, to be read next.
    std::optional<QByteArrayView> pending;

    // The bytes done with are said in steps, where the lines read are the file's own
    // bytes rather than a converted copy.
    constexpr qsizetype kDoneStep = 1 << 20;
    const bool saysDone = doneBefore && text.data() >= raw.data() &&
                          text.data() + text.size() <= raw.data() + raw.size();
    qsizetype saidDone = 0;

    while (pending || !lines.AtEnd()) {
        if (saysDone) {
            const qsizetype done = pending ? pending->data() - text.data() : lines.Position();
            if (done - saidDone >= kDoneStep) {
                doneBefore(done + (text.data() - raw.data()));
                saidDone = done;
            }
        }
        QByteArray joined;
        QByteArrayView line = pending ? *pending : Trimmed(lines.Next());
        pending.reset();
        // Hex data may continue on the next lines after a trailing backslash, but never
        // into a key line.
        if (line.endsWith('\\') && IsHexValueLine(line)) {
            joined = line.chopped(1).toByteArray();
            while (!lines.AtEnd()) {
                const QByteArrayView next = Trimmed(lines.Next());
                if (next.startsWith('[')) {
                    pending = next;
                    break;
                }
                if (next.endsWith('\\')) {
                    joined.append(next.chopped(1));
                } else {
                    joined.append(next);
                    break;
                }
            }
            line = joined;
        }

        if (line.isEmpty()) {
            continue;
        }
        // A rewrite drops comments: they count among the lines it would lose.
        if (line.startsWith(';')) {
            ++document.skippedLines_;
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
        // counted, and so are the values of a key line that cannot be read. In a UTF-8
        // file a line that is not UTF-8 cannot be read.
        const bool readable = !badLines || line.isValidUtf8();
        if (line.startsWith('[')) {
            current = kNoKey;
            inDeletedKey = false;
            if (!readable || !line.endsWith(']') || line.size() < 3) {
                ++document.skippedLines_;
                continue;
            }
            QByteArrayView path = line.sliced(1, line.size() - 2);
            if (path.startsWith('-')) {
                // A key deletion, and the values under it, which a rewrite drops.
                ++document.skippedLines_;
                inDeletedKey = true;
                continue;
            }
            const QString name = QString::fromUtf8(path);
            if (!IsValidKeyPath(name)) {
                ++document.skippedLines_;
                continue;
            }
            current = document.CreateKeyFrom(name);
            continue;
        }
        if (inDeletedKey) {
            ++document.skippedLines_;
            continue;
        }
        std::optional<ParsedValue> value =
            readable ? ParseValueLine(line, form) : std::optional<ParsedValue>();
        if (!value || current == kNoKey) {
            ++document.skippedLines_;
            continue;
        }
        // A value deletion is kept by the rewrite, which leaves the value out.
        if (value->rewritten) {
            ++document.skippedLines_;
        }
        if (value->deletion) {
            values.Delete(current, value->name);
        } else {
            values.Set(current, valueNames.Shared(std::move(value->name)), value->type,
                       std::move(value->data));
        }
    }
    if (!sawHeader) {
        return std::nullopt;
    }
    values.DropDeleted();
    return document;
}

} // namespace uc::prefs

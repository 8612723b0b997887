// Writing the document as text: the REGEDIT4 file that Serialize() writes.
#include "prefs/RegistryDocument.h"

#include "RegistryText_p.h"
#include "TextEncodings_p.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace uc::prefs {

namespace {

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
        // Text that happens to look like UTF-8 would be read back as UTF-8.
        if (!bytes || ReadsAsUtf8(*bytes)) {
            return std::nullopt;
        }
        return bytes;
    }
    }
    return std::nullopt;
}

void AppendHexByte(QByteArray& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out.append(kDigits[byte >> 4]);
    out.append(kDigits[byte & 0xF]);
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
        return ToUtf16Le(TextFromUtf8(data));
    }
    if (form.encoding == FileForm::Encoding::Windows1251) {
        if (!data.isValidUtf8()) {
            return std::nullopt;
        }
        return ToWindows1251(TextFromUtf8(data));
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
// Keys that are only the parents of others are implied by their subkeys' lines, as in
// regedit's exports: `written` says which keys get a line.
std::optional<QByteArray> Render(const RegistryDocument& document, const std::vector<bool>& written,
                                 const FileForm& form, qsizetype reserve) {
    const std::vector<RegistryKey>& keys = document.keys();
    const QByteArrayView lineEnd = form.crlf ? QByteArrayView("\r\n") : QByteArrayView("\n");
    QByteArray out(form.header == FileForm::Header::Version5
                       ? "Windows Registry Editor Version 5.00"
                       : "REGEDIT4");
    // Room for about the file the document was read from, so that the text of a big
    // store is not copied as it grows; room that is not written takes no memory.
    out.reserve(reserve);
    out.append(lineEnd);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!written[i]) {
            continue;
        }
        const RegistryKey& key = keys[i];
        out.append(lineEnd);
        out.append('[');
        out.append(document.PathOf(key).toUtf8());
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

} // namespace

QByteArray RegistryDocument::Serialize(FileForm* used) const {
    // A key without values whose line the next key's implies is left out: reading the
    // next key's line makes it again, with the same name and in the same place. So a
    // key is written when it holds values or has no subkeys, as in regedit's exports.
    std::vector<bool> written(keys_.size(), true);
    // The next key's line implies this one when it is a subkey spelt with this key's
    // path as it is written.
    for (std::size_t i = 0; i + 1 < keys_.size(); ++i) {
        const RegistryKey& next = keys_[i + 1];
        written[i] = !keys_[i].values.empty() || next.parent != i ||
                     (next.textSize & RegistryKey::kWholePath) != 0;
    }
    // A form that cannot hold everything gives way: a code page to UTF-16LE version 5,
    // the form regedit imports with any character; then to UTF-8, which holds any name
    // and text; and, for text data that is not UTF-8, to REGEDIT4, whose hex(1) holds
    // any bytes.
    FileForm unicode = form_;
    unicode.header = FileForm::Header::Version5;
    unicode.encoding = FileForm::Encoding::Utf16Le;
    FileForm utf8 = form_;
    utf8.encoding = FileForm::Encoding::Utf8;
    FileForm plain = utf8;
    plain.header = FileForm::Header::Regedit4;
    const bool codePage = form_.encoding == FileForm::Encoding::Windows1251;
    for (const FileForm& form : {form_, codePage ? unicode : utf8, utf8, plain}) {
        if (std::optional<QByteArray> text =
                Render(*this, written, form, parsedSize_ + parsedSize_ / 8 + 4096)) {
            if (used != nullptr) {
                *used = form;
            }
            return std::move(*text);
        }
    }
    return {};
}

} // namespace uc::prefs

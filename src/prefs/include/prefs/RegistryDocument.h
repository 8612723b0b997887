#pragma once

#include "prefs/HashIndex.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace uc::prefs {

// Registry value type codes, as the store keeps them.
inline constexpr std::uint32_t kTypeText = 1;   // REG_SZ
inline constexpr std::uint32_t kTypeBinary = 3; // REG_BINARY
inline constexpr std::uint32_t kTypeNumber = 4; // REG_DWORD

// What the registry refuses, and so the store: a key name (one part of a key path)
// longer than this, or a key more levels below its root than this. Besides matching
// the registry, the depth bounds how far a file can grow when every key on a path gets
// a section of its own.
inline constexpr qsizetype kMaxKeyNameLength = 255;
inline constexpr qsizetype kMaxKeyDepth = 512;

// Whether a full key path ("HKEY_CURRENT_USER\Software\...") is one the store keeps:
// no empty key name (a leading, trailing or doubled backslash), none too long, and not
// too deep.
bool IsValidKeyPath(QStringView path);

struct RegistryValue {
    QString name; // empty for the key's default value
    std::uint32_t type = 0;
    QByteArray data;
};

// A key and its values. The key's name and place in the tree are the document's: see
// RegistryDocument::PathOf().
class RegistryKey {
public:
    std::vector<RegistryValue> values;

private:
    friend class RegistryDocument;
    static constexpr std::uint32_t kNoParent = UINT32_MAX;
    static constexpr std::uint32_t kWholePath = 0x80000000U;

    // Where the key's text starts in the document's names, and its length. The text is
    // the key's own name, or, with kWholePath set in textSize, its whole path: a key
    // line may spell the parents of a new key in another case than they were made in,
    // and its path is written back as it was typed.
    std::size_t textStart = 0;
    std::uint32_t textSize = 0;
    std::uint32_t parent = kNoParent; // its position in keys(), none for a root
};

// How a store file is written: the header, encoding and line ends that it came in, kept
// by a rewrite so that regedit reads the file as before.
struct FileForm {
    enum class Header {
        Regedit4, // "REGEDIT4": hex(1) text in the file's own encoding
        Version5, // "Windows Registry Editor Version 5.00": hex(1) text in UTF-16LE
    };
    enum class Encoding { Utf8, Utf8WithBom, Utf16Le, Windows1251 };

    Header header = Header::Regedit4;
    Encoding encoding = Encoding::Utf8;
    bool crlf = false;

    bool operator==(const FileForm&) const = default;
};

// The whole store in memory, as it is kept in a REGEDIT4 text file. Key paths and value
// names compare case-insensitively and keep the case they were created with.
class RegistryDocument {
public:
    // Parses REGEDIT4 text (or a "Windows Registry Editor Version 5.00" export, whose
    // hex(1) data is UTF-16LE text), with LF, CR LF or CR line ends. The file is UTF-16
    // or UTF-8 after a byte-order mark; without one it is UTF-8 if its text is mostly
    // valid UTF-8, else Windows-1251, as a Russian Windows writes it. As regedit does, a
    // line that cannot be read is passed over (see skippedLines()), and so are the values
    // under a key line that cannot be read; in a UTF-8 file, a line that is not valid
    // UTF-8 cannot be read. Returns nothing for text without the header.
    static std::optional<RegistryDocument> Parse(QByteArrayView bytes);
    // Parse() that says as it goes which bytes it is done with: after
    // `doneBefore(offset)` the bytes before `offset` are not looked at again, and the
    // caller may give their memory back.
    static std::optional<RegistryDocument>
    Parse(QByteArrayView bytes, const std::function<void(qsizetype offset)>& doneBefore);

    // How many lines a rewrite of the file would drop: lines that Parse() passed over,
    // comments, deletions and what they delete, and texts whose escapes do not read back
    // as they were typed.
    std::size_t skippedLines() const { return skippedLines_; }

    // The file in the document's form, which Parse() reads back to an equal document
    // whatever the names and data hold. A text that a quoted text would not carry
    // through regedit (control characters, a NUL) goes in hex(1). Only keys that hold
    // values or have no subkeys get a line; their parents are implied, as in regedit's
    // exports. Where the form cannot hold a name or text at all (a character outside
    // Windows-1251), the file is UTF-16LE version 5, as regedit imports it. `used`, when
    // given, is set to the form the file is in.
    QByteArray Serialize(FileForm* used = nullptr) const;

    // The form the file came in; a new document has plain REGEDIT4 with LF line ends,
    // ASCII as long as everything in it is.
    const FileForm& form() const { return form_; }

    RegistryKey* FindKey(QStringView path);
    const RegistryKey* FindKey(QStringView path) const;

    // Finds the key, creating it and every missing key on its path. `path` must be a
    // valid key path.
    RegistryKey& CreateKey(QStringView path);

    // Deletes a key that has no subkeys, with its values. False when the key is
    // missing or has subkeys.
    bool DeleteKey(QStringView path);

    // The full path of a key of this document, root name first:
    // "HKEY_CURRENT_USER\Software\...", in the case it was created with.
    QString PathOf(const RegistryKey& key) const;

    static RegistryValue* FindValue(RegistryKey& key, QStringView name);
    static const RegistryValue* FindValue(const RegistryKey& key, QStringView name);
    static void SetValue(RegistryKey& key, const QString& name, std::uint32_t type,
                         QByteArray data);
    static bool DeleteValue(RegistryKey& key, QStringView name);

    const std::vector<RegistryKey>& keys() const { return keys_; }
    // Equal keys and values, in the same order.
    bool operator==(const RegistryDocument& other) const;

private:
    std::size_t CreateKeyFrom(QStringView path);
    void Reserve(std::size_t keys);
    std::uint32_t FindChild(std::uint32_t parent, QStringView name) const;
    std::uint32_t AddKey(std::uint32_t parent, QStringView text, bool wholePath);
    QStringView TextOf(const RegistryKey& key) const;
    QStringView NameOf(const RegistryKey& key) const;
    // Whether the key's path is `path`, in the same case.
    bool PathIs(std::uint32_t key, QStringView path) const;
    void RebuildIndex();

    // Every key, each parent before its children.
    std::vector<RegistryKey> keys_;
    // The names of all keys, one after the other: a key holds its own name only, so
    // that a file of deep keys takes memory in proportion to its size rather than to
    // its depth times its size.
    std::vector<char16_t> names_;
    // Each key's position in keys_ by its parent and the hash of its case-folded name,
    // so that a path is found one name at a time without walking the other keys.
    HashIndex index_;
    std::size_t skippedLines_ = 0;
    // The size of the text parsed, which a rewrite's text is about the size of.
    qsizetype parsedSize_ = 0;
    FileForm form_;
};

} // namespace uc::prefs

/*
 * Maps a root and key path to a full path in a single store file and reads or writes typed values
 * there. Every call first builds that path with FullPath: an unknown root or a refused path makes
 * reads give nothing or zero and writes do nothing. Reads use a shared parsed snapshot of the
 * file. Writes go through RegistryFile::Update, whose change function returns whether the document
 * changed, so an unchanged document is not rewritten. Names are cut at their first NUL, text is
 * stored as UTF-8, and numbers as four little-endian bytes.
 */
#include "prefs/Registry.h"

#include "TextEncodings_p.h"
#include "prefs/RegistryFile.h"

namespace uc::prefs {

namespace {

QString RootName(RootKey root) {
    switch (root) {
    case RootKey::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case RootKey::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case RootKey::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case RootKey::Users:
        return QStringLiteral("HKEY_USERS");
    case RootKey::CurrentConfig:
        return QStringLiteral("HKEY_CURRENT_CONFIG");
    }
    // An empty name here is what FullPath takes for an unknown root.
    return {};
}

// The text up to its first NUL, as the store sees a C string.
QString CString(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

// The full key path with its root name, or nothing for an unknown root or a path the
// store refuses.
std::optional<QString> FullPath(RootKey root, const QString& keyPath) {
    const QString rootName = RootName(root);
    if (rootName.isEmpty() || !IsStorableKeyPath(keyPath)) {
        return std::nullopt;
    }
    const QString path = CString(keyPath);
    // For CurrentUser and "Software\App" this gives "HKEY_CURRENT_USER\Software\App"; an empty
    // path gives the root name alone.
    return path.isEmpty() ? rootName : rootName + QLatin1Char('\\') + path;
}

} // namespace

bool IsStorableKeyPath(const QString& keyPath) {
    const QString path = CString(keyPath);
    if (path.isEmpty()) {
        return true; // the root itself
    }
    for (const QChar c : path) {
        // A key name may not hold a line break or other control character in the file.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            return false;
        }
    }
    // Any root name will do: it is one level above the path.
    return IsValidKeyPath(QStringLiteral("HKEY_CURRENT_USER\\") + path);
}

namespace {

const RegistryValue* FindStoredValue(const RegistryDocument& document, const QString& path,
                                     const QString& valueName) {
    const RegistryKey* key = document.FindKey(path);
    // The value name is cut at its first NUL before it is looked up.
    return key == nullptr ? nullptr : RegistryDocument::FindValue(*key, CString(valueName));
}

void WriteValue(RootKey root, const QString& keyPath, const QString& valueName, std::uint32_t type,
                QByteArray data) {
    const std::optional<QString> path = FullPath(root, keyPath);
    if (!path) {
        return;
    }
    // CreateKey also makes any missing parent keys; the change always reports true, so the file is
    // rewritten even when the value was already the same.
    RegistryFile(StoreFilePath()).Update([&](RegistryDocument& document) {
        RegistryDocument::SetValue(document.CreateKey(*path), CString(valueName), type,
                                   std::move(data));
        return true;
    });
}

} // namespace

void EnsureKeyExists(RootKey root, const QString& keyPath) {
    const std::optional<QString> path = FullPath(root, keyPath);
    if (!path) {
        return;
    }
    RegistryFile(StoreFilePath()).Update([&](RegistryDocument& document) {
        // Returning false leaves the file untouched when the key is already there.
        if (document.FindKey(*path) != nullptr) {
            return false;
        }
        document.CreateKey(*path);
        return true;
    });
}

namespace {

// The text of a text value up to its first NUL; nothing for a missing value or another
// type.
std::optional<QString> TextOf(const RegistryValue* value) {
    if (value == nullptr || value->type != kTypeText) {
        return std::nullopt;
    }
    const qsizetype nul = value->data.indexOf('\0');
    // Stored bytes "ab", NUL, "cd" read back as "ab".
    return TextFromUtf8(nul < 0 ? value->data : value->data.left(nul));
}

} // namespace

std::optional<QString> ReadTextValue(RootKey root, const QString& keyPath,
                                     const QString& valueName) {
    // The vector always has one entry per name, so with a single name front() always exists.
    return ReadTextValues(root, keyPath, {valueName}).front();
}

std::vector<std::optional<QString>> ReadTextValues(RootKey root, const QString& keyPath,
                                                   const QStringList& valueNames) {
    // Sized first, so that an early return still gives one empty entry per name.
    std::vector<std::optional<QString>> texts(std::size_t(valueNames.size()));
    const std::optional<QString> path = FullPath(root, keyPath);
    if (!path) {
        return texts;
    }
    // One snapshot serves every name, so all of them come from the same state of the file.
    const std::shared_ptr<const RegistryDocument> document =
        RegistryFile(StoreFilePath()).Snapshot();
    for (qsizetype i = 0; i < valueNames.size(); ++i) {
        texts[std::size_t(i)] = TextOf(FindStoredValue(*document, *path, valueNames[i]));
    }
    return texts;
}

void WriteTextValue(RootKey root, const QString& keyPath, const QString& valueName,
                    const QString& text) {
    WriteValue(root, keyPath, valueName, kTypeText, text.toUtf8());
}

void WriteTextValues(RootKey root, const QString& keyPath,
                     const QList<std::pair<QString, QString>>& values) {
    const std::optional<QString> path = FullPath(root, keyPath);
    if (!path) {
        return;
    }
    RegistryFile(StoreFilePath()).Update([&](RegistryDocument& document) {
        RegistryKey& key = document.CreateKey(*path);
        for (const auto& [name, text] : values) {
            // Every value is set in one rewrite of the file.
            RegistryDocument::SetValue(key, CString(name), kTypeText, text.toUtf8());
        }
        return true;
    });
}

std::int32_t ReadNumberValue(RootKey root, const QString& keyPath, const QString& valueName) {
    const std::optional<QString> path = FullPath(root, keyPath);
    if (!path) {
        return 0;
    }
    const std::shared_ptr<const RegistryDocument> document =
        RegistryFile(StoreFilePath()).Snapshot();
    const RegistryValue* value = FindStoredValue(*document, *path, valueName);
    // A 4-byte buffer: longer data does not fit and reads as 0; shorter data fills
    // the low bytes.
    if (value == nullptr || value->type != kTypeNumber || value->data.size() > 4) {
        return 0;
    }
    std::uint32_t number = 0;
    for (qsizetype i = 0; i < value->data.size(); ++i) {
        // Bytes 01 02 become 0x0201, which is 513.
        number |= std::uint32_t(static_cast<unsigned char>(value->data[i])) << (8 * i);
    }
    // Bytes FF FF FF FF read as -1.
    return static_cast<std::int32_t>(number);
}

void WriteNumberValue(RootKey root, const QString& keyPath, const QString& valueName,
                      std::int32_t number) {
    // For -2 the bits are 0xFFFFFFFE, written as bytes FE FF FF FF.
    const auto bits = static_cast<std::uint32_t>(number);
    QByteArray data;
    for (int i = 0; i < 4; ++i) {
        data.append(static_cast<char>((bits >> (8 * i)) & 0xFF));
    }
    WriteValue(root, keyPath, valueName, kTypeNumber, std::move(data));
}

void DeleteKeyPath(RootKey root, const QString& keyPath) {
    const std::optional<QString> path = FullPath(root, keyPath);
    // The root itself cannot be deleted.
    if (!path || CString(keyPath).isEmpty()) {
        return;
    }
    RegistryFile(StoreFilePath()).Update([&](RegistryDocument& document) {
        // DeleteKey returns false for a missing key or one that has child keys, and then the file
        // is not rewritten.
        return document.DeleteKey(*path);
    });
}

void DeleteNamedValue(RootKey root, const QString& keyPath, const QString& valueName) {
    const std::optional<QString> path = FullPath(root, keyPath);
    if (!path) {
        return;
    }
    RegistryFile(StoreFilePath()).Update([&](RegistryDocument& document) {
        RegistryKey* key = document.FindKey(*path);
        // A missing key or value returns false, so nothing is rewritten.
        return key != nullptr && RegistryDocument::DeleteValue(*key, CString(valueName));
    });
}

} // namespace uc::prefs

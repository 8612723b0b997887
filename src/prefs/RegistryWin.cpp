// The store routines on Windows: the user's registry itself. Each routine opens or
// creates its key, does one thing and closes the key again; nothing is kept between
// calls, so a change made by another copy or by a registry editor is seen at the next
// read, and a failure is never reported.
#include "prefs/Registry.h"
#include "prefs/RegistryDocument.h"
#include "prefs/RegistryFile.h"

#include <windows.h>

namespace uc::prefs {

namespace {

HKEY RootHandle(RootKey root) {
    switch (root) {
    case RootKey::ClassesRoot:
        return HKEY_CLASSES_ROOT;
    case RootKey::CurrentUser:
        return HKEY_CURRENT_USER;
    case RootKey::LocalMachine:
        return HKEY_LOCAL_MACHINE;
    case RootKey::Users:
        return HKEY_USERS;
    case RootKey::CurrentConfig:
        return HKEY_CURRENT_CONFIG;
    }
    return nullptr;
}

// The text up to its first NUL, as the registry reads a name or a path.
QString CString(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

const wchar_t* Wide(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

// A key handle that is closed when it goes out of scope; null when the key could not
// be opened or created, and then every call on it fails quietly.
class Key {
public:
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key() {
        if (handle_ != nullptr) {
            RegCloseKey(handle_);
        }
    }

    static Key Open(RootKey root, const QString& keyPath, REGSAM access) {
        Key key;
        const HKEY rootHandle = RootHandle(root);
        if (rootHandle != nullptr && IsStorableKeyPath(keyPath)) {
            const QString path = CString(keyPath);
            if (RegOpenKeyExW(rootHandle, Wide(path), 0, access, &key.handle_) != ERROR_SUCCESS) {
                key.handle_ = nullptr;
            }
        }
        return key;
    }

    static Key Create(RootKey root, const QString& keyPath, REGSAM access) {
        Key key;
        const HKEY rootHandle = RootHandle(root);
        if (rootHandle != nullptr && IsStorableKeyPath(keyPath)) {
            const QString path = CString(keyPath);
            if (RegCreateKeyExW(rootHandle, Wide(path), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                                nullptr, &key.handle_, nullptr) != ERROR_SUCCESS) {
                key.handle_ = nullptr;
            }
        }
        return key;
    }

    Key(Key&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }

    HKEY handle() const { return handle_; }

private:
    Key() = default;
    HKEY handle_ = nullptr;
};

std::optional<QString> ReadText(const Key& key, const QString& valueName) {
    if (key.handle() == nullptr) {
        return std::nullopt;
    }
    const QString name = CString(valueName);
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key.handle(), Wide(name), nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ) {
        return std::nullopt;
    }
    // One spare character, so that a text of an odd number of bytes still fits whole.
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    DWORD got = size;
    if (RegQueryValueExW(key.handle(), Wide(name), nullptr, nullptr,
                         reinterpret_cast<BYTE*>(buffer.data()), &got) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const auto stored = qsizetype(got / sizeof(wchar_t));
    QString text = QString::fromWCharArray(buffer.data(), stored);
    // Stored with or without its terminator, the text is the part before the first NUL.
    return CString(text);
}

void SetText(const Key& key, const QString& valueName, const QString& text) {
    if (key.handle() == nullptr) {
        return;
    }
    // Without the terminator: the size is the text's own.
    RegSetValueExW(key.handle(), Wide(CString(valueName)), 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(text.utf16()),
                   DWORD(text.size() * qsizetype(sizeof(char16_t))));
}

} // namespace

bool IsStorableKeyPath(const QString& keyPath) {
    const QString path = CString(keyPath);
    if (path.isEmpty()) {
        return true; // the root itself
    }
    qsizetype depth = 0;
    for (const QStringView name : QStringView(path).split(QLatin1Char('\\'))) {
        ++depth;
        if (name.isEmpty() || name.size() > kMaxKeyNameLength || depth > kMaxKeyDepth) {
            return false;
        }
        for (const QChar c : name) {
            // The same names as the file store keeps, so that both take the same paths.
            if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
                return false;
            }
        }
    }
    return true;
}

void EnsureKeyExists(RootKey root, const QString& keyPath) {
    Key::Create(root, keyPath, KEY_QUERY_VALUE);
}

std::optional<QString> ReadTextValue(RootKey root, const QString& keyPath,
                                     const QString& valueName) {
    return ReadText(Key::Open(root, keyPath, KEY_QUERY_VALUE), valueName);
}

std::vector<std::optional<QString>> ReadTextValues(RootKey root, const QString& keyPath,
                                                   const QStringList& valueNames) {
    std::vector<std::optional<QString>> texts;
    texts.reserve(std::size_t(valueNames.size()));
    const Key key = Key::Open(root, keyPath, KEY_QUERY_VALUE);
    for (const QString& name : valueNames) {
        texts.push_back(ReadText(key, name));
    }
    return texts;
}

void WriteTextValue(RootKey root, const QString& keyPath, const QString& valueName,
                    const QString& text) {
    SetText(Key::Create(root, keyPath, KEY_SET_VALUE), valueName, text);
}

void WriteTextValues(RootKey root, const QString& keyPath,
                     const QList<std::pair<QString, QString>>& values) {
    const Key key = Key::Create(root, keyPath, KEY_SET_VALUE);
    for (const auto& [name, text] : values) {
        SetText(key, name, text);
    }
}

std::int32_t ReadNumberValue(RootKey root, const QString& keyPath, const QString& valueName) {
    const Key key = Key::Open(root, keyPath, KEY_QUERY_VALUE);
    if (key.handle() == nullptr) {
        return 0;
    }
    // A 4-byte buffer: longer data does not fit and reads as 0; shorter data fills the
    // low bytes.
    DWORD type = 0;
    DWORD number = 0;
    DWORD size = sizeof(number);
    if (RegQueryValueExW(key.handle(), Wide(CString(valueName)), nullptr, &type,
                         reinterpret_cast<BYTE*>(&number), &size) != ERROR_SUCCESS ||
        type != REG_DWORD) {
        return 0;
    }
    return static_cast<std::int32_t>(number);
}

void WriteNumberValue(RootKey root, const QString& keyPath, const QString& valueName,
                      std::int32_t number) {
    const Key key = Key::Create(root, keyPath, KEY_SET_VALUE);
    if (key.handle() == nullptr) {
        return;
    }
    const auto bits = static_cast<DWORD>(number);
    RegSetValueExW(key.handle(), Wide(CString(valueName)), 0, REG_DWORD,
                   reinterpret_cast<const BYTE*>(&bits), sizeof(bits));
}

void DeleteKeyPath(RootKey root, const QString& keyPath) {
    const HKEY rootHandle = RootHandle(root);
    const QString path = CString(keyPath);
    // The root itself cannot be deleted.
    if (rootHandle == nullptr || path.isEmpty() || !IsStorableKeyPath(path)) {
        return;
    }
    RegDeleteKeyW(rootHandle, Wide(path));
}

void DeleteNamedValue(RootKey root, const QString& keyPath, const QString& valueName) {
    const Key key = Key::Open(root, keyPath, KEY_SET_VALUE);
    if (key.handle() != nullptr) {
        RegDeleteValueW(key.handle(), Wide(CString(valueName)));
    }
}

// The registry takes its writes at once and has no lock for a write to wait on, so a
// budget has nothing to bound.
StoreWaitBudget::StoreWaitBudget(std::chrono::milliseconds) {}

StoreWaitBudget::~StoreWaitBudget() = default;

} // namespace uc::prefs

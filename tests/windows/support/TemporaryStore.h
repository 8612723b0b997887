#pragma once

#include <QString>
#include <QUuid>

#include <windows.h>

namespace uc::test {

// Points HKEY_CURRENT_USER at a fresh key of its own for as long as it lives, so that no
// test reads or writes the user's real values; the key goes with it. It is a lasting
// key, not a volatile one: the registry refuses lasting keys below a volatile key, and
// the store makes lasting keys.
class TemporaryStore {
public:
    TemporaryStore()
        : path_(QStringLiteral("Software\\Quillmore Ostrand\\Tests\\") +
                QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        RegCreateKeyExW(HKEY_CURRENT_USER, Wide(path_), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key_, nullptr);
        RegOverridePredefKey(HKEY_CURRENT_USER, key_);
    }
    ~TemporaryStore() {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(key_);
        RegDeleteTreeW(HKEY_CURRENT_USER, Wide(path_));
    }
    TemporaryStore(const TemporaryStore&) = delete;
    TemporaryStore& operator=(const TemporaryStore&) = delete;

    // The key that stands for HKEY_CURRENT_USER, below the real one.
    const QString& keyPath() const { return path_; }

private:
    static const wchar_t* Wide(const QString& text) {
        return reinterpret_cast<const wchar_t*>(text.utf16());
    }

    QString path_;
    HKEY key_ = nullptr;
};

} // namespace uc::test

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace uc::prefs {

// Handles of the predefined roots. The program passes HKEY_CURRENT_USER only.
enum class RootKey : std::uint32_t {
    ClassesRoot = 0x80000000,
    CurrentUser = 0x80000001,
    LocalMachine = 0x80000002,
    Users = 0x80000003,
    CurrentConfig = 0x80000005,
};
inline constexpr RootKey HKEY_CURRENT_USER = RootKey::CurrentUser;

// The seven store routines. Each one sees the per-user store file as it is at the call
// (an unchanged file is not parsed again, see RegistryFile::Snapshot()), and none of
// them reports a failure: a failed write leaves the old value.
// Key paths are backslash-separated and relative to the root; names and paths compare
// case-insensitively. Names and paths are C strings to the store: they end at a NUL.

// Whether the store keeps keys under this path: not for empty key names (a leading,
// trailing or doubled backslash), control characters, a key name over 255 characters or
// more than 512 levels. Routines given any other path do nothing and read nothing.
bool IsStorableKeyPath(const QString& keyPath);

// Creates the key and every missing key on its path.
void EnsureKeyExists(RootKey root, const QString& keyPath);

// The text of a text value up to its first NUL, or nothing for a value that is
// missing, is not text, or sits under a missing key. Creates nothing.
std::optional<QString> ReadTextValue(RootKey root, const QString& keyPath,
                                     const QString& valueName);

// ReadTextValue() for several values of one key, from one read of the store.
std::vector<std::optional<QString>> ReadTextValues(RootKey root, const QString& keyPath,
                                                   const QStringList& valueNames);

// Stores a text value (without terminator), creating the key path as needed and
// replacing a value of any type with that name.
void WriteTextValue(RootKey root, const QString& keyPath, const QString& valueName,
                    const QString& text);

// WriteTextValue() for several values of one key, as one update of the store: one
// rewrite of the file and one wait for its lock.
void WriteTextValues(RootKey root, const QString& keyPath,
                     const QList<std::pair<QString, QString>>& values);

// The number of a 32-bit number value; 0 for anything else.
std::int32_t ReadNumberValue(RootKey root, const QString& keyPath, const QString& valueName);

void WriteNumberValue(RootKey root, const QString& keyPath, const QString& valueName,
                      std::int32_t number);

// Deletes a key that has no subkeys, with its values.
void DeleteKeyPath(RootKey root, const QString& keyPath);

void DeleteNamedValue(RootKey root, const QString& keyPath, const QString& valueName);

} // namespace uc::prefs

/*
 * Reads and writes named text preferences under one fixed key path of the current-user root. Each
 * UTF-16 name becomes a QString and is handed to the text-value functions of the registry store.
 * The plural forms serve all their names in one store access rather than one per name.
 */
#include "prefs/Preferences.h"

#include "prefs/Registry.h"

namespace uc::prefs {

std::optional<QString> ReadPreference(const char16_t* name) {
    return ReadTextValue(HKEY_CURRENT_USER, QString::fromUtf16(kPreferencesKeyPath),
                         QString::fromUtf16(name));
}

// The result has one entry per name, in the same order, and holds nothing for a value that is
// missing or not text.
std::vector<std::optional<QString>> ReadPreferences(std::span<const char16_t* const> names) {
    QStringList valueNames;
    for (const char16_t* name : names) {
        valueNames << QString::fromUtf16(name);
    }
    return ReadTextValues(HKEY_CURRENT_USER, QString::fromUtf16(kPreferencesKeyPath), valueNames);
}

// All pairs are written in one update; where a name repeats, the later text is the one kept.
void WritePreferences(std::span<const std::pair<const char16_t*, QString>> values) {
    QList<std::pair<QString, QString>> named;
    for (const auto& [name, text] : values) {
        named.append({QString::fromUtf16(name), text});
    }
    WriteTextValues(HKEY_CURRENT_USER, QString::fromUtf16(kPreferencesKeyPath), named);
}

void WritePreference(const char16_t* name, const QString& text) {
    WriteTextValue(HKEY_CURRENT_USER, QString::fromUtf16(kPreferencesKeyPath),
                   QString::fromUtf16(name), text);
}

} // namespace uc::prefs

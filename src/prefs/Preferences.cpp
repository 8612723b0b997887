#include "prefs/Preferences.h"

#include "prefs/Registry.h"

namespace uc::prefs {

std::optional<QString> ReadPreference(const char16_t* name) {
    return ReadTextValue(HKEY_CURRENT_USER, QString::fromUtf16(kPreferencesKeyPath),
                         QString::fromUtf16(name));
}

void WritePreference(const char16_t* name, const QString& text) {
    WriteTextValue(HKEY_CURRENT_USER, QString::fromUtf16(kPreferencesKeyPath),
                   QString::fromUtf16(name), text);
}

} // namespace uc::prefs

#pragma once

#include "ucversion.h"

#include <QString>

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace uc::prefs {

// The key under HKEY_CURRENT_USER that holds every stored value of the program.
using version::kPreferencesKeyPath;

// The six stored values, all text.
inline constexpr char16_t kTopMost[] = u"TopMost";
inline constexpr char16_t kSavePositionOnScreen[] = u"SavePositionOnScreen";
inline constexpr char16_t kRunManyCopies[] = u"RunManyCopies";
inline constexpr char16_t kRoundResult[] = u"RoundResult";
inline constexpr char16_t kMainLeft[] = u"MainLeft";
inline constexpr char16_t kMainTop[] = u"MainTop";

// Reads one value under the preferences key, at the moment of use.
std::optional<QString> ReadPreference(const char16_t* name);
// Several values under the preferences key as one read of the store found them, each
// as ReadPreference() reads it.
std::vector<std::optional<QString>> ReadPreferences(std::span<const char16_t* const> names);
// Writes one value under the preferences key.
void WritePreference(const char16_t* name, const QString& text);
// Writes several values under the preferences key as one update of the store.
void WritePreferences(std::span<const std::pair<const char16_t*, QString>> values);

} // namespace uc::prefs

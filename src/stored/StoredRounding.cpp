/*
 * Reads RoundResult at each call; a missing value or anything but exactly "0" means rounding.
 */
#include "stored/StoredRounding.h"

#include "prefs/Preferences.h"

namespace uc::stored {

bool StoredRounding::RoundResults() const {
    return prefs::ReadPreference(prefs::kRoundResult) != QStringLiteral("0");
}

} // namespace uc::stored

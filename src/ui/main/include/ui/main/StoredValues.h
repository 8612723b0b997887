#pragma once

#include "errors/AppError.h"

#include <QString>

#include <array>
#include <chrono>
#include <optional>

namespace uc::ui {

// The longest that one user action in the window waits, in all, for another process to
// let go of the store: beyond it the window would seem frozen, and the action's
// remaining writes are dropped instead.
inline constexpr std::chrono::milliseconds kStoreWaitPerAction{1000};

// The six stored preferences as one read of the store found them. The window's load
// sequence takes every value it needs from one such snapshot, so that the store is read
// once however many values the load looks at; anything read later, at the moment of use,
// reads the store afresh.
class StoredPreferences {
public:
    // Reads the store once. Each value reads as ReadPreference() reads it.
    static StoredPreferences Read();

    // The value of one of the six preferences (prefs::kTopMost ... prefs::kMainTop), as
    // it was stored when the snapshot was taken; nothing for any other name.
    std::optional<QString> Value(const char16_t* name) const;

private:
    std::array<std::optional<QString>, 6> values_;
};

// Stored texts as the window's load turns them into numbers. A text that is not a
// number (the empty text included) is a type mismatch, one too large for its type an
// overflow; then `error` is set and nothing is returned. Blanks around the number are
// allowed, as in " 1".

// A check box's state: the whole number 0, 1 or 2 (greyed); any other number cannot be
// a box's state and fails as an invalid property value. A missing value gives
// `notStored`, the state that shows what the program does while nothing is stored.
std::optional<Qt::CheckState> CheckStateFromText(const std::optional<QString>& text,
                                                 Qt::CheckState notStored, AppError& error);

// The text a box's state is stored as: "0", "1", or "2" for a greyed box, so that what
// CheckStateFromText reads back is the same state.
QString CheckStateText(Qt::CheckState state);

// A window position in twips, a single-precision number; a missing value is 0.
std::optional<float> SingleFromText(const std::optional<QString>& text, AppError& error);

} // namespace uc::ui

#pragma once

// What the reading and the writing of the store's text share.

#include <QByteArrayView>

namespace uc::prefs {

inline constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");
inline constexpr QByteArrayView kUtf16LeMark("\xFF\xFE");

// A control character, as the file may not hold it in a quoted text.
inline bool IsControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

} // namespace uc::prefs

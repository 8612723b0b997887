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

// Whether a file without a byte-order mark is read as UTF-8: when it is valid UTF-8, or
// when most of its bytes that are not ASCII make valid UTF-8 sequences. Anything else
// is read as Windows-1251, and so a Windows-1251 file is written only where it reads
// back as one.
bool ReadsAsUtf8(QByteArrayView bytes);

} // namespace uc::prefs

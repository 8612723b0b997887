#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace uc::prefs {

// Windows-1251 bytes, as a Russian Windows writes them, as UTF-8 text.
QByteArray FromWindows1251(QByteArrayView bytes);
// `text` in Windows-1251, or nothing when a character is not in it.
std::optional<QByteArray> ToWindows1251(QStringView text);

QByteArray ToUtf16Le(QStringView text);
// A leading U+FEFF is kept as the text's own character.
QString FromUtf16Le(QByteArrayView bytes);

// Stored UTF-8 as text. Unlike QString::fromUtf8, a leading U+FEFF is kept: in a name or a
// value it is the text's own character, never a byte-order mark.
QString TextFromUtf8(QByteArrayView utf8);

} // namespace uc::prefs

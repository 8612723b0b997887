#pragma once

#include <QByteArray>

namespace uc::prefs {

// Writes all of `bytes` to the descriptor, going on after short writes and interrupted
// calls. False on any error.
bool WriteAll(int fd, const QByteArray& bytes);

} // namespace uc::prefs

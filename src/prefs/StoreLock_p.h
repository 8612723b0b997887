#pragma once

// The store's write lock.

#include <string>

namespace uc::prefs {

// Takes the write lock of the folder open at `fd` (named `folder` in messages), waiting
// within the thread's wait budget. False when the lock was not had: the write is then
// dropped.
bool LockDirectory(int fd, const std::string& folder);

} // namespace uc::prefs

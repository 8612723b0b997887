// Windows: a named mutex in the user's session marks a running copy. Creating it tests
// for another copy and marks this one in one step; the system drops it when the copy
// ends, however it ends.
#include "app/SingleCopyLock.h"

#include "ucversion.h"

#include <windows.h>

namespace uc::app {

QString SingleCopyLock::Path() {
    return QStringLiteral("Local\\") + QString::fromUtf16(version::kProgramTitle);
}

SingleCopyLock::SingleCopyLock() {
    const QString name = Path();
    mutex_ = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(name.utf16()));
    existed_ = mutex_ != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
}

SingleCopyLock::~SingleCopyLock() {
    if (mutex_ != nullptr) {
        CloseHandle(mutex_);
    }
}

bool SingleCopyLock::AnotherCopyRuns() {
    return existed_;
}

void SingleCopyLock::HoldShared() {
    // The mutex made at construction marks this copy for as long as it lives.
}

} // namespace uc::app

#include "app/SingleCopyLock.h"

#include "prefs/RegistryFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace uc::app {

namespace {

constexpr QLatin1String kLockName("running.lock");

// Sets or waits for a lock on the lock file's first byte. Open file description
// locks: like flock() they belong to the open file and end with it, but unlike
// flock() they turn from write to read lock atomically, with no moment in which
// another copy could slip in.
bool LockFirstByte(int fd, short type, bool wait) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    int result;
    do {
        result = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace

QString SingleCopyLock::Path() {
    return prefs::StoreDirectory() + QLatin1Char('/') + kLockName;
}

SingleCopyLock::SingleCopyLock() : fd_(prefs::OpenInStoreDirectory(QString(kLockName))) {}

SingleCopyLock::~SingleCopyLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool SingleCopyLock::AnotherCopyRuns() {
    if (fd_ < 0) {
        return false;
    }
    if (LockFirstByte(fd_, F_WRLCK, false)) {
        return false;
    }
    if (errno == EAGAIN || errno == EACCES) {
        return true;
    }
    if (errno != EBADF) {
        return false;
    }
    // A lock file this user may only read allows no write lock: ask whether anyone
    // holds a lock, which is the best that can be had.
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_len = 1;
    return ::fcntl(fd_, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

void SingleCopyLock::HoldShared() {
    if (fd_ >= 0) {
        LockFirstByte(fd_, F_RDLCK, true);
    }
}

} // namespace uc::app

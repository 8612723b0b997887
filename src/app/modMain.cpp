#include "app/modMain.h"

#include "errors/AppError.h"
#include "platform/MessageBoxes.h"
#include "prefs/Preferences.h"
#include "prefs/RegistryFile.h"
#include "ui/main/frmMain.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace uc::app {

namespace {

// "An object was unloaded while it was being loaded": never worth a message.
constexpr int kUnloadedWhileLoading = 364;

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

RunningProgram::~RunningProgram() = default;

std::unique_ptr<RunningProgram> Main(platform::MessageBoxes& boxes) {
    auto lock = std::make_unique<SingleCopyLock>();
    if (prefs::ReadPreference(prefs::kRunManyCopies) == u"0" && lock->AnotherCopyRuns()) {
        boxes.Show(platform::MessageIcon::Information, QString::fromUtf16(kAlreadyRunningText));
        return nullptr;
    }
    lock->HoldShared();

    auto program = std::make_unique<RunningProgram>();
    program->lock = std::move(lock);
    program->window = std::make_unique<ui::frmMain>(boxes, &SetExitErrorMode);
    // A stored value the load cannot read is reported, and the window opens anyway with
    // that value taken as not stored: the settings panel's "Ok" repairs the store.
    const std::optional<AppError> error = program->window->Load();
    if (error && error->number > 0 && error->number != kUnloadedWhileLoading) {
        platform::ShowErrorBox(boxes, *error);
    }
    program->window->show();
    return program;
}

void SetExitErrorMode() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_CORE, &limit) != 0) {
        limit.rlim_max = RLIM_INFINITY;
    }
    limit.rlim_cur = 0;
    ::setrlimit(RLIMIT_CORE, &limit);
}

} // namespace uc::app

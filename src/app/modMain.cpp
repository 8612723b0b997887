#include "modMain.h"

#include "convert/AppError.h"
#include "convert/MessageBoxes.h"
#include "prefs/Preferences.h"
#include "prefs/RegistryFile.h"
#include "ui/main/frmMain.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace uc::app {

namespace {

// "An object was unloaded while it was being loaded": never worth a message.
constexpr int kUnloadedWhileLoading = 364;

} // namespace

namespace {

// The lock in the store's folder, made if need be.
QString ConfigLockPath() {
    const QString folder = prefs::StoreDirectory();
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return folder + QStringLiteral("/running.lock");
}

int OpenLock(const QString& path) {
    return ::open(QFile::encodeName(path).constData(),
                  O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
}

} // namespace

QString SingleCopyLock::Path() {
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    const QByteArray native = QFile::encodeName(runtime);
    struct stat st {};
    // A runtime folder that is set but missing or not ours to write in is passed over,
    // as an unset one is.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) &&
        ::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
        ::faccessat(AT_FDCWD, native.constData(), W_OK | X_OK, AT_EACCESS) == 0) {
        return runtime + QStringLiteral("/quillmore-unit-converter.lock");
    }
    return ConfigLockPath();
}

SingleCopyLock::SingleCopyLock() {
    const QString path = Path();
    fd_ = OpenLock(path);
    if (fd_ < 0) {
        // The runtime folder looked usable but is not (a file system full or read-only).
        const QString fallback = ConfigLockPath();
        if (fallback != path) {
            fd_ = OpenLock(fallback);
        }
    }
}

SingleCopyLock::~SingleCopyLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool SingleCopyLock::AnotherCopyRuns() {
    if (fd_ < 0) {
        return false;
    }
    int result;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result != 0 && errno == EWOULDBLOCK;
}

void SingleCopyLock::HoldShared() {
    if (fd_ < 0) {
        return;
    }
    // Waits only while a starting copy holds the lock for its own test, a moment.
    while (::flock(fd_, LOCK_SH) != 0 && errno == EINTR) {
    }
}

RunningProgram::~RunningProgram() = default;

std::unique_ptr<RunningProgram> Main(MessageBoxes& boxes) {
    auto lock = std::make_unique<SingleCopyLock>();
    if (prefs::ReadPreference(prefs::kRunManyCopies) == u"0" && lock->AnotherCopyRuns()) {
        boxes.Show(MessageIcon::Information, QString::fromUtf16(kAlreadyRunningText));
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
        ShowErrorBox(boxes, *error);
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

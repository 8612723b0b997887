#include "prefs/RegistryFile.h"

#include "prefs/FileIo.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace uc::prefs {

namespace {

constexpr char kTempPrefix[] = ".registry-tmp-";

// Closes a descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// What reading the store file found.
enum class FileState {
    Read,     // a regular file, read whole
    Missing,  // nothing at the path (or a link to nothing): a write creates it
    Unusable, // anything else: not a regular file, not readable, an I/O error
};

// Reads the file at `path`, following links. Only a regular file is ever opened: a
// FIFO would block the open, and opening a device node can act on the device. The
// open does not block even if the path is swapped for a FIFO after the check, and the
// descriptor is checked again.
FileState ReadStoreFile(const std::string& path, QByteArray& out, struct stat& st) {
    out.clear();
    if (::stat(path.c_str(), &st) != 0) {
        return errno == ENOENT ? FileState::Missing : FileState::Unusable;
    }
    if (!S_ISREG(st.st_mode)) {
        return FileState::Unusable;
    }
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return errno == ENOENT ? FileState::Missing : FileState::Unusable;
    }
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return FileState::Unusable;
    }
    out.reserve(static_cast<qsizetype>(st.st_size));
    char buffer[4096];
    while (true) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            out.clear();
            return FileState::Unusable;
        }
        if (n == 0) {
            return FileState::Read;
        }
        out.append(buffer, n);
    }
}

// For an owner change that the caller can go on without: the file then stays as it
// was made, which is still a working store.
void ChownIfAble(int fd, uid_t uid, gid_t gid) {
    [[maybe_unused]] const int ignored = ::fchown(fd, uid, gid);
}

// Gives what root makes in a folder to the folder's owner: root working on a user's
// store (sudo that keeps HOME) must not leave the user a file or folder of root's.
void GiveToFolderOwner(int fd, const std::string& folder) {
    struct stat st {};
    if (::geteuid() == 0 && ::stat(folder.c_str(), &st) == 0) {
        ChownIfAble(fd, st.st_uid, st.st_gid);
    }
}

// Creates `path` and its missing parents, each private to its owner.
bool MakePrivateDirs(const QString& path) {
    if (QFileInfo(path).isDir()) {
        return true;
    }
    const QString parent = QFileInfo(path).absolutePath();
    if (parent != path && !MakePrivateDirs(parent)) {
        return false;
    }
    if (::mkdir(Native(path).c_str(), 0700) != 0) {
        return errno == EEXIST;
    }
    Fd made(::open(Native(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (made.get() >= 0) {
        GiveToFolderOwner(made.get(), Native(parent));
    }
    return true;
}

// Whether a write may replace the file: the user may write it, and its mode lets
// someone write it. Root may write anything, but a file that nobody may write (mode
// 0444) was made read-only on purpose.
bool MayReplace(const std::string& path, const struct stat& st) {
    return (st.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Gives the new file the owner, group and mode of the one it replaces. False when the
// owner cannot be kept: the rename would take the file away from its owner. A group
// that the user is not in is given up rather than the write.
bool TakeOver(int fd, const struct stat& old) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return false;
    }
    if (st.st_uid != old.st_uid && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    if (st.st_gid != old.st_gid) {
        ChownIfAble(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// The file that a write really replaces: the target of a symbolic link, so that a
// linked store (a common dotfile setup) keeps its link.
std::string WriteTarget(const std::string& path) {
    std::string target = path;
    for (int depth = 0; depth < 16; ++depth) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return target;
        }
        char link[PATH_MAX];
        const ssize_t n = ::readlink(target.c_str(), link, sizeof link - 1);
        if (n <= 0) {
            return target;
        }
        link[n] = '\0';
        if (link[0] == '/') {
            target = link;
        } else {
            const auto slash = target.rfind('/');
            target =
                (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + link;
        }
    }
    return target;
}

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The end of the innermost wait budget on this thread, if any.
thread_local std::optional<std::chrono::steady_clock::time_point> t_waitDeadline;

// Takes the folder's write lock. Waiting writers queue in the kernel, which wakes them
// as the lock comes free, so a busy store never starves one of them. The wait runs on
// a helper thread and is given up after a while, so that a copy of the program stopped
// while it holds the lock can never hang this one: the write is then dropped, and if
// the helper gets the lock later it lets go of it at once.
bool LockDirectory(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return true;
    }
    if (errno != EWOULDBLOCK) {
        return false;
    }
    auto deadline = std::chrono::steady_clock::now() + kStoreLockWait;
    if (t_waitDeadline && *t_waitDeadline < deadline) {
        deadline = *t_waitDeadline;
    }
    if (deadline <= std::chrono::steady_clock::now()) {
        return false; // the budget is spent
    }
    struct Wait {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        bool locked = false;
        bool abandoned = false;
    };
    auto wait = std::make_shared<Wait>();
    // The duplicate shares the open file description, and with it the lock.
    const int waitFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (waitFd < 0) {
        return false;
    }
    try {
        std::thread([wait, waitFd] {
            int result;
            do {
                result = ::flock(waitFd, LOCK_EX);
            } while (result != 0 && errno == EINTR);
            std::lock_guard<std::mutex> guard(wait->mutex);
            if (result == 0 && wait->abandoned) {
                ::flock(waitFd, LOCK_UN);
            }
            wait->finished = true;
            wait->locked = result == 0 && !wait->abandoned;
            ::close(waitFd);
            wait->done.notify_one();
        }).detach();
    } catch (const std::system_error&) {
        // No thread to wait on, at the system's limit: the write is dropped, as after a
        // wait that ran out.
        ::close(waitFd);
        return false;
    }
    std::unique_lock<std::mutex> guard(wait->mutex);
    if (!wait->done.wait_until(guard, deadline, [&] { return wait->finished; })) {
        wait->abandoned = true;
        return false;
    }
    return wait->locked;
}

// Under the lock no other writer is active, so any temporary file left in the folder
// belongs to a writer that died.
void RemoveStaleTemporaries(const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(d)) {
        if (std::string_view(entry->d_name).starts_with(kTempPrefix)) {
            ::unlinkat(::dirfd(d), entry->d_name, 0);
        }
    }
    ::closedir(d);
}

// Keeps a copy of the file, private to the file's owner.
bool KeepBrokenCopy(const std::string& target, const QByteArray& bytes, const struct stat& old) {
    const std::string stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz")).toStdString();
    const std::string backup = target + ".broken-" + stamp;
    Fd fd(::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() >= 0 && ::geteuid() == 0) {
        ChownIfAble(fd.get(), old.st_uid, old.st_gid);
    }
    if (fd.get() < 0 || !WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) {
        ::unlink(backup.c_str());
        return false;
    }
    return true;
}

QString HomeDirectory() {
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty()) {
        return QFile::decodeName(home);
    }
    if (const passwd* pw = ::getpwuid(::getuid())) {
        return QFile::decodeName(pw->pw_dir);
    }
    return QStringLiteral("/");
}

} // namespace

StoreWaitBudget::StoreWaitBudget(std::chrono::milliseconds budget) : previous_(t_waitDeadline) {
    const auto end = std::chrono::steady_clock::now() + budget;
    if (!t_waitDeadline || end < *t_waitDeadline) {
        t_waitDeadline = end;
    }
}

StoreWaitBudget::~StoreWaitBudget() {
    t_waitDeadline = previous_;
}

QString StoreDirectory() {
    QString base = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = HomeDirectory() + QStringLiteral("/.config");
    }
    return base + QStringLiteral("/quillmore-unit-converter");
}

QString StoreFilePath() {
    return StoreDirectory() + QStringLiteral("/registry.reg");
}

int OpenInStoreDirectory(const QString& name) {
    const QString folder = StoreDirectory();
    MakePrivateDirs(folder);
    const std::string path = Native(folder + QLatin1Char('/') + name);
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    if (fd >= 0) {
        GiveToFolderOwner(fd, Native(folder));
        return fd;
    }
    return ::open(path.c_str(), O_RDONLY | kFlags);
}

RegistryFile::RegistryFile(QString path) : path_(std::move(path)) {}

RegistryDocument RegistryFile::Read() const {
    QByteArray bytes;
    struct stat st {};
    if (ReadStoreFile(Native(path_), bytes, st) != FileState::Read) {
        return {};
    }
    std::optional<RegistryDocument> document = RegistryDocument::Parse(bytes);
    return document ? std::move(*document) : RegistryDocument();
}

bool RegistryFile::Update(const std::function<bool(RegistryDocument&)>& change) {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!MakePrivateDirs(folder)) {
        return false;
    }
    // The lock is taken in the folder where the file really is, where the temporary file
    // is written too: two config folders whose store links to one file exclude each
    // other, and neither takes the other's temporary file for a dead writer's. The link
    // is followed again under the lock, in case it changed meanwhile.
    std::string target = WriteTarget(Native(path_));
    Fd lock;
    for (int attempt = 0;; ++attempt) {
        lock.reset(::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (lock.get() < 0 || !LockDirectory(lock.get())) {
            return false;
        }
        std::string now = WriteTarget(Native(path_));
        if (now == target) {
            break;
        }
        if (attempt == 2) {
            return false;
        }
        target = std::move(now);
    }
    const std::string targetDir = DirectoryOf(target);

    QByteArray bytes;
    struct stat old {};
    const FileState state = ReadStoreFile(target, bytes, old);
    // A file that cannot be read, or is no regular file, is left as it is: replacing it
    // would lose every value it holds, or a device. So is a file that may not be
    // written, which the rename could otherwise replace.
    if (state == FileState::Unusable || (state == FileState::Read && !MayReplace(target, old))) {
        return false;
    }
    RegistryDocument document;
    // A file with lines that cannot be read, or no registry file at all, loses them by
    // the rewrite: it is kept aside first.
    bool keepAside = false;
    if (state == FileState::Read) {
        std::optional<RegistryDocument> parsed = RegistryDocument::Parse(bytes);
        keepAside = !parsed || parsed->skippedLines() > 0;
        if (parsed) {
            document = std::move(*parsed);
        }
    }
    if (!change(document)) {
        return true;
    }
    if (keepAside && !KeepBrokenCopy(target, bytes, old)) {
        return false;
    }

    RemoveStaleTemporaries(targetDir);
    std::string temp = targetDir + "/" + kTempPrefix + "XXXXXX";
    Fd out(::mkstemp(temp.data()));
    if (out.get() < 0) {
        return false;
    }
    bool owned = true;
    if (state == FileState::Read) {
        owned = TakeOver(out.get(), old);
    } else {
        GiveToFolderOwner(out.get(), targetDir);
    }
    const bool written =
        owned && WriteAll(out.get(), document.Serialize()) && ::fsync(out.get()) == 0;
    if (::close(out.release()) != 0 || !written || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    Fd dir(::open(targetDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
    return true;
}

} // namespace uc::prefs

#include "prefs/RegistryFile.h"

#include "prefs/FileIo.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <syslog.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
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

// Reads the file `name` in the folder `dir`, following a link unless `noFollow`. Only a
// regular file is ever opened: a FIFO would block the open, and opening a device node
// can act on the device. The open does not block even if the name is swapped for a FIFO
// after the check, and the descriptor is checked again.
FileState ReadStoreFile(int dir, const std::string& name, bool noFollow, QByteArray& out,
                        struct stat& st) {
    out.clear();
    if (::fstatat(dir, name.c_str(), &st, noFollow ? AT_SYMLINK_NOFOLLOW : 0) != 0) {
        return errno == ENOENT ? FileState::Missing : FileState::Unusable;
    }
    if (!S_ISREG(st.st_mode)) {
        return FileState::Unusable;
    }
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0);
    Fd fd(::openat(dir, name.c_str(), flags));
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

// Creates `path` and its missing parents, each private to its owner. What root makes in
// a user's folder (sudo that keeps HOME) is given to that folder's owner, so that the
// user is not left a folder of root's; only a folder that this call has just made, and
// opened without following a link, is ever handed over.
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
    Fd made(::open(Native(path).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    struct stat above {};
    if (made.get() >= 0 && ::geteuid() == 0 && ::fstat(made.get(), &st) == 0 &&
        st.st_uid == ::geteuid() && ::stat(Native(parent).c_str(), &above) == 0) {
        ChownIfAble(made.get(), above.st_uid, above.st_gid);
    }
    return true;
}

// The folder that holds the store, as the store works in it. When the process's user is
// not the folder's owner (root under sudo that keeps HOME), the folder is someone else's
// ground: no link in it is followed, and only files of the folder's owner that nobody
// else may write count as the store. The folder itself may not be a link then either:
// a link that the user made would lead root anywhere.
struct StoreFolder {
    Fd fd;
    uid_t owner = 0;
    gid_t group = 0;
    bool guarded = false;
};

bool OpenStoreFolder(const std::string& path, StoreFolder& folder) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        return false;
    }
    folder.guarded = st.st_uid != ::geteuid();
    folder.owner = st.st_uid;
    folder.group = st.st_gid;
    const int noFollow = folder.guarded ? O_NOFOLLOW : 0;
    folder.fd.reset(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | noFollow));
    if (folder.fd.get() < 0) {
        return false;
    }
    struct stat opened {};
    // The folder that was opened is the one that was looked at, not one swapped in.
    return !folder.guarded || (::fstat(folder.fd.get(), &opened) == 0 &&
                               opened.st_dev == st.st_dev && opened.st_ino == st.st_ino);
}

// Whether a file found in a guarded folder may be the store: a regular file of the
// folder's owner, with one name, that no one else may write. Anything else could be a
// link to a file outside, or a file that someone else can make root read.
bool Trusted(const struct stat& st, const StoreFolder& folder) {
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == folder.owner &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Says `text` once in the process for each `key`, on standard error and in the system
// log: what made the store leave a write undone, where nothing else would tell.
void SayOnce(const std::string& key, const QString& text) {
    static std::mutex mutex;
    static std::set<std::string> said;
    const std::lock_guard<std::mutex> guard(mutex);
    if (said.insert(key).second) {
        const QString line = QStringLiteral("quillmore-unit-converter: ") + text;
        qWarning().noquote() << line;
        ::syslog(LOG_USER | LOG_WARNING, "%s", line.toUtf8().constData());
    }
}

// A refused store loses no value, but no write lands either.
void SayRefused(const std::string& path, const char* why) {
    SayOnce(path + '\n' + why,
            QStringLiteral("the settings store's file %1 is refused and left as it is: %2")
                .arg(QFile::decodeName(path.c_str()), QLatin1String(why)));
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
//
// A file system that refuses locks (NFS without a lock manager) drops every write: the
// first one says so, rather than drop them unseen.
bool LockDirectory(int fd, const std::string& folder) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return true;
    }
    if (errno != EWOULDBLOCK) {
        const int error = errno;
        if (error != EINTR) {
            SayOnce(folder + "\nlock",
                    QStringLiteral("the settings store's folder %1 refuses its write lock (%2): "
                                   "settings are not written there")
                        .arg(QFile::decodeName(folder.c_str()),
                             QString::fromLocal8Bit(std::strerror(error))));
        }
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
void RemoveStaleTemporaries(int dir) {
    const int listed = ::fcntl(dir, F_DUPFD_CLOEXEC, 0);
    DIR* d = listed < 0 ? nullptr : ::fdopendir(listed);
    if (d == nullptr) {
        if (listed >= 0) {
            ::close(listed);
        }
        return;
    }
    ::rewinddir(d);
    while (const dirent* entry = ::readdir(d)) {
        if (std::string_view(entry->d_name).starts_with(kTempPrefix)) {
            ::unlinkat(dir, entry->d_name, 0);
        }
    }
    ::closedir(d);
}

// Makes a new file of `prefix` and a random ending in the folder, never through a link
// and never a file that was there before. -1 when that fails.
int CreateNew(int dir, const std::string& prefix, std::string& name) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        for (int i = 0; i < 8; ++i) {
            name += kLetters[random() % (sizeof kLetters - 1)];
        }
        const int fd =
            ::openat(dir, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Keeps a copy of the file, private to the file's owner.
bool KeepBrokenCopy(int dir, const std::string& name, const QByteArray& bytes,
                    const struct stat& old) {
    const std::string stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz")).toStdString();
    const std::string backup = name + ".broken-" + stamp;
    Fd fd(
        ::openat(dir, backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    // A file just made, so handing it over cannot hand over anything else.
    if (fd.get() >= 0 && ::geteuid() == 0) {
        ChownIfAble(fd.get(), old.st_uid, old.st_gid);
    }
    if (fd.get() < 0 || !WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) {
        if (fd.get() >= 0) {
            ::unlinkat(dir, backup.c_str(), 0);
        }
        return false;
    }
    return true;
}

std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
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
    const QString folderPath = StoreDirectory();
    MakePrivateDirs(folderPath);
    StoreFolder folder;
    if (!OpenStoreFolder(Native(folderPath), folder)) {
        return -1;
    }
    const std::string file = Native(name);
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (!folder.guarded) {
        // Beside the store's target, as the write lock: config folders that share one
        // store through links share what sits beside it.
        Fd dir(::open(DirectoryOf(WriteTarget(Native(StoreFilePath()))).c_str(),
                      O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const int at = dir.get() >= 0 ? dir.get() : folder.fd.get();
        const int fd = ::openat(at, file.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
        return fd >= 0 ? fd : ::openat(at, file.c_str(), O_RDONLY | kFlags);
    }
    // Someone else's folder: a file made here is handed to the folder's owner, and only
    // a file just made; one that was there is used only as the plain file it should be.
    int fd = ::openat(folder.fd.get(), file.c_str(),
                      O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | kFlags, 0600);
    if (fd >= 0) {
        ChownIfAble(fd, folder.owner, folder.group);
        return fd;
    }
    if (errno != EEXIST) {
        return -1;
    }
    const std::string shown = Native(folderPath + QLatin1Char('/') + name);
    fd = ::openat(folder.fd.get(), file.c_str(), O_RDWR | O_NOFOLLOW | kFlags);
    if (fd < 0) {
        fd = ::openat(folder.fd.get(), file.c_str(), O_RDONLY | O_NOFOLLOW | kFlags);
    }
    if (fd < 0) {
        if (errno == ELOOP) {
            SayRefused(shown, "it is a link, which is not followed in a folder of another user");
        }
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        SayRefused(shown, "it is not a plain file with a single name");
        ::close(fd);
        return -1;
    }
    return fd;
}

RegistryFile::RegistryFile(QString path) : path_(std::move(path)) {}

namespace {

// The last document parsed from each store file, with what identifies the file it came
// from. A write replaces the file by rename, so any change shows in the device, inode,
// size or modification time (and the change time, which no one can set back); the time, though,
// only moves in the file system's ticks, and an inode may be reused, so a copy parsed within a tick
// or so of the file's last change is not trusted: the next read parses the file again, as git does
// for an index entry that is racily clean.
struct CachedDocument {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified {};
    struct timespec changed {};
    std::shared_ptr<const RegistryDocument> document;
};

constexpr std::chrono::milliseconds kTimestampTicks{100};

bool SameFile(const CachedDocument& cached, const struct stat& st) {
    return cached.device == st.st_dev && cached.inode == st.st_ino && cached.size == st.st_size &&
           cached.modified.tv_sec == st.st_mtim.tv_sec &&
           cached.modified.tv_nsec == st.st_mtim.tv_nsec &&
           cached.changed.tv_sec == st.st_ctim.tv_sec &&
           cached.changed.tv_nsec == st.st_ctim.tv_nsec;
}

// Whether the file was last changed well before `now`, so that any later change has a
// later modification time.
bool SettledBefore(const struct stat& st, const struct timespec& now) {
    const auto ns = [](const struct timespec& t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    return ns(st.st_mtim) + kTimestampTicks < ns(now);
}

std::mutex g_cacheMutex;
std::map<std::string, CachedDocument> g_cache;

const std::shared_ptr<const RegistryDocument>& EmptyDocument() {
    static const auto empty = std::make_shared<const RegistryDocument>();
    return empty;
}

} // namespace

std::shared_ptr<const RegistryDocument> RegistryFile::Snapshot() const {
    const std::string path = Native(path_);
    StoreFolder folder;
    if (!OpenStoreFolder(DirectoryOf(path), folder)) {
        return EmptyDocument();
    }
    const std::string name = BaseName(path);
    struct stat st {};
    if (::fstatat(folder.fd.get(), name.c_str(), &st, folder.guarded ? AT_SYMLINK_NOFOLLOW : 0) !=
        0) {
        return EmptyDocument();
    }
    {
        const std::lock_guard<std::mutex> guard(g_cacheMutex);
        const auto found = g_cache.find(path);
        if (found != g_cache.end() && SameFile(found->second, st) &&
            (!folder.guarded || Trusted(st, folder))) {
            return found->second.document;
        }
    }
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    QByteArray bytes;
    if (ReadStoreFile(folder.fd.get(), name, folder.guarded, bytes, st) != FileState::Read ||
        (folder.guarded && !Trusted(st, folder))) {
        return EmptyDocument();
    }
    std::optional<RegistryDocument> parsed = RegistryDocument::Parse(bytes);
    auto document =
        parsed ? std::make_shared<const RegistryDocument>(std::move(*parsed)) : EmptyDocument();
    const std::lock_guard<std::mutex> guard(g_cacheMutex);
    if (SettledBefore(st, now)) {
        g_cache[path] =
            CachedDocument{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim, document};
    } else {
        g_cache.erase(path);
    }
    return document;
}

RegistryDocument RegistryFile::Read() const {
    return *Snapshot();
}

bool RegistryFile::Update(const std::function<bool(RegistryDocument&)>& change) {
    const QString folderPath = QFileInfo(path_).absolutePath();
    if (!MakePrivateDirs(folderPath)) {
        return false;
    }
    const std::string path = Native(QFileInfo(path_).absoluteFilePath());
    StoreFolder folder;
    if (!OpenStoreFolder(Native(folderPath), folder)) {
        return false;
    }
    // The folder where the file really is: its lock is the store's, and the temporary
    // file is written there. Two config folders whose store links to one file exclude
    // each other, and neither takes the other's temporary file for a dead writer's. The
    // link is followed again under the lock, in case it changed meanwhile. In a guarded
    // folder no link is followed at all: the store is the name in the folder.
    std::string target = path;
    Fd lock;
    if (folder.guarded) {
        lock.reset(::fcntl(folder.fd.get(), F_DUPFD_CLOEXEC, 0));
        if (lock.get() < 0 || !LockDirectory(lock.get(), Native(folderPath))) {
            return false;
        }
    } else {
        target = WriteTarget(path);
        for (int attempt = 0;; ++attempt) {
            lock.reset(::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (lock.get() < 0 || !LockDirectory(lock.get(), DirectoryOf(target))) {
                return false;
            }
            std::string now = WriteTarget(path);
            if (now == target) {
                break;
            }
            if (attempt == 2) {
                return false;
            }
            target = std::move(now);
        }
    }
    const int dir = lock.get();
    const std::string name = BaseName(target);

    QByteArray bytes;
    struct stat old {};
    const FileState state = ReadStoreFile(dir, name, folder.guarded, bytes, old);
    if (folder.guarded && state != FileState::Missing) {
        struct stat st {};
        const bool isLink =
            ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
        if (isLink) {
            SayRefused(path, "it is a link, which is not followed in a folder of another user");
            return false;
        }
        if (state == FileState::Read && !Trusted(old, folder)) {
            SayRefused(path, "it has other links, another owner than its folder, or others "
                             "may write it");
            return false;
        }
    }
    // A file that cannot be read, or is no regular file, is left as it is: replacing it
    // would lose every value it holds, or a device. So is a file that may not be
    // written, which the rename could otherwise replace.
    if (state == FileState::Unusable ||
        (state == FileState::Read && !MayReplace(DirectoryOf(target) + "/" + name, old))) {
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
    // A rewrite in another encoding than the file's keeps the file as it was, too.
    FileForm form;
    const QByteArray text = document.Serialize(&form);
    keepAside = keepAside || (state == FileState::Read && !(form == document.form()));
    if (keepAside && !KeepBrokenCopy(dir, name, bytes, old)) {
        return false;
    }

    RemoveStaleTemporaries(dir);
    std::string temp;
    Fd out(CreateNew(dir, kTempPrefix, temp));
    if (out.get() < 0) {
        return false;
    }
    // The temporary file was just made, so giving it an owner gives nothing else away.
    bool owned = true;
    if (state == FileState::Read) {
        owned = TakeOver(out.get(), old);
    } else if (folder.guarded) {
        ChownIfAble(out.get(), folder.owner, folder.group);
    }
    const bool written = owned && WriteAll(out.get(), text) && ::fsync(out.get()) == 0;
    if (::close(out.release()) != 0 || !written ||
        ::renameat(dir, temp.c_str(), dir, name.c_str()) != 0) {
        ::unlinkat(dir, temp.c_str(), 0);
        return false;
    }
    // Make the rename itself durable.
    ::fsync(dir);
    return true;
}

} // namespace uc::prefs

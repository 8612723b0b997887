// Owners: whose folder the store is in, which files there may be the store, and the
// owners and modes that a rewrite keeps or hands over.
#include "StoreOwnership_p.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <fcntl.h>
#include <syslog.h>
#include <unistd.h>

#include <mutex>
#include <set>

namespace uc::prefs {

namespace {
Q_LOGGING_CATEGORY(lcStore, "quillmore.store")
} // namespace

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
        if (folder.guarded && S_ISLNK(st.st_mode)) {
            SayRefused(path, "its folder is a link, which is not followed for another user");
        }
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
        qCWarning(lcStore).noquote() << text;
        const QString line = QStringLiteral("quillmore-unit-converter: ") + text;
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

} // namespace uc::prefs

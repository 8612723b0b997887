// Where the store is: its folder, the file in it, the target of a linked store, and the
// files that sit beside the store.
#include "StoreLocation_p.h"

#include "StoreFileIo_p.h"
#include "StoreOwnership_p.h"
#include "prefs/RegistryFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace uc::prefs {

namespace {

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

std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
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
        // Where that folder cannot be used, the config folder will do.
        for (const int at : {dir.get(), folder.fd.get()}) {
            if (at < 0) {
                continue;
            }
            int fd = ::openat(at, file.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
            if (fd < 0) {
                fd = ::openat(at, file.c_str(), O_RDONLY | kFlags);
            }
            if (fd >= 0) {
                return fd;
            }
        }
        return -1;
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

} // namespace uc::prefs

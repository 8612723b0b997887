// The store's files: reading one whole, new files made without following links, and
// the copies kept of files a rewrite would lose lines of.
#include "StoreFileIo_p.h"

#include "StoreOwnership_p.h"
#include "prefs/FileIo.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>

#include <algorithm>

#include <random>
#include <string_view>

namespace uc::prefs {

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Reads the file `name` in the folder `dir`, following a link unless `noFollow`. Only a
// regular file is ever opened: a FIFO would block the open, and opening a device node
// can act on the device. The open does not block even if the name is swapped for a FIFO
// after the check, and the descriptor is checked again.
namespace {

// Opens the file for ReadStoreFile(); `state` says what was found when it returns -1.
int OpenStoreFile(int dir, const std::string& name, bool noFollow, struct stat& st,
                  FileState& state) {
    state = FileState::Unusable;
    if (::fstatat(dir, name.c_str(), &st, noFollow ? AT_SYMLINK_NOFOLLOW : 0) != 0) {
        state = errno == ENOENT ? FileState::Missing : FileState::Unusable;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        return -1;
    }
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0);
    Fd fd(::openat(dir, name.c_str(), flags));
    if (fd.get() < 0) {
        state = errno == ENOENT ? FileState::Missing : FileState::Unusable;
        return -1;
    }
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return -1;
    }
    state = FileState::Read;
    return fd.release();
}

} // namespace

FileState ReadStoreFile(int dir, const std::string& name, bool noFollow, QByteArray& out,
                        struct stat& st) {
    out.clear();
    FileState state = FileState::Unusable;
    const Fd fd(OpenStoreFile(dir, name, noFollow, st, state));
    if (fd.get() < 0) {
        return state;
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

FileBytes::~FileBytes() {
    Free();
}

void FileBytes::Free() {
    if (data_ != nullptr) {
        ::munmap(data_, mapped_);
    }
    data_ = nullptr;
    size_ = mapped_ = released_ = 0;
}

bool FileBytes::Reserve(std::size_t size) {
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    const std::size_t mapped = std::max<std::size_t>((size + page - 1) / page * page, page);
    if (mapped <= mapped_) {
        return true;
    }
    void* data = data_ == nullptr ? ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE,
                                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                                  : ::mremap(data_, mapped_, mapped, MREMAP_MAYMOVE);
    if (data == MAP_FAILED) {
        return false;
    }
    data_ = static_cast<char*>(data);
    mapped_ = mapped;
    return true;
}

void FileBytes::ReleaseBefore(qsizetype offset) {
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    const std::size_t end = std::min(std::size_t(offset), size_) / page * page;
    if (end > released_) {
        ::madvise(data_ + released_, end - released_, MADV_DONTNEED);
        released_ = end;
    }
}

FileState ReadStoreFile(int dir, const std::string& name, bool noFollow, FileBytes& out,
                        struct stat& st) {
    out.Free();
    FileState state = FileState::Unusable;
    const Fd fd(OpenStoreFile(dir, name, noFollow, st, state));
    if (fd.get() < 0) {
        return state;
    }
    // Room for one byte more than the file holds, so that the end shows without a second
    // read when the file did not grow meanwhile.
    std::size_t wanted = std::size_t(std::max<off_t>(st.st_size, 0)) + 1;
    if (!out.Reserve(wanted)) {
        return FileState::Unusable;
    }
    while (true) {
        if (out.size_ == out.mapped_ && !out.Reserve(out.mapped_ * 2)) {
            out.Free();
            return FileState::Unusable;
        }
        const ssize_t n = ::read(fd.get(), out.data_ + out.size_, out.mapped_ - out.size_);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            out.Free();
            return FileState::Unusable;
        }
        if (n == 0) {
            return FileState::Read;
        }
        out.size_ += std::size_t(n);
    }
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

} // namespace uc::prefs

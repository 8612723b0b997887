#pragma once

// Reading and writing the store's files inside a folder descriptor.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace uc::prefs {

// The name a temporary file of a write starts with, in the folder of the store's target.
inline constexpr char kTempPrefix[] = ".registry-tmp-";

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

// A path as the system takes it.
std::string Native(const QString& path);

// What reading the store file found.
enum class FileState {
    Read,     // a regular file, read whole
    Missing,  // nothing at the path (or a link to nothing): a write creates it
    Unusable, // anything else: not a regular file, not readable, an I/O error
};

// Reads the file `name` in the folder `dir` whole, following a link unless `noFollow`;
// only a regular file is ever opened. `st` describes the file read.
FileState ReadStoreFile(int dir, const std::string& name, bool noFollow, QByteArray& out,
                        struct stat& st);

// A file's bytes read whole into memory of their own, which is given back to the system
// a part at a time as a reader goes through it: a big store then is not in memory twice,
// as its text and as what was read from it, at the end of reading.
class FileBytes {
public:
    FileBytes() = default;
    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    QByteArrayView view() const { return QByteArrayView(data_, qsizetype(size_)); }
    // Gives the whole pages before `offset` back; they read as zeros from then on.
    void ReleaseBefore(qsizetype offset);

private:
    friend FileState ReadStoreFile(int, const std::string&, bool, FileBytes&, struct stat&);
    bool Reserve(std::size_t size);
    void Free();

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mapped_ = 0;
    std::size_t released_ = 0;
};

// ReadStoreFile() into bytes that can be given back as they are read.
FileState ReadStoreFile(int dir, const std::string& name, bool noFollow, FileBytes& out,
                        struct stat& st);

// Removes what writers that died left in the folder; only under the store's lock.
void RemoveStaleTemporaries(int dir);

// Makes a new file of `prefix` and a random ending in the folder, never through a link
// and never a file that was there before; `name` is set to its name. -1 on failure.
int CreateNew(int dir, const std::string& prefix, std::string& name);

// Keeps a copy of the bytes of the file `name` beside it, as "<name>.broken-<time>",
// private to the file's owner `old`. False when it could not be kept whole.
bool KeepBrokenCopy(int dir, const std::string& name, const QByteArray& bytes,
                    const struct stat& old);

} // namespace uc::prefs

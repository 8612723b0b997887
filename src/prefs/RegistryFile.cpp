#include "prefs/RegistryFile.h"

#include "StoreFileIo_p.h"
#include "StoreLocation_p.h"
#include "StoreLock_p.h"
#include "StoreOwnership_p.h"
#include "prefs/FileIo.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace uc::prefs {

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
    FileBytes bytes;
    if (ReadStoreFile(folder.fd.get(), name, folder.guarded, bytes, st) != FileState::Read ||
        (folder.guarded && !Trusted(st, folder))) {
        return EmptyDocument();
    }
    std::optional<RegistryDocument> parsed = RegistryDocument::Parse(
        bytes.view(), [&](qsizetype offset) { bytes.ReleaseBefore(offset); });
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

    // The file is read into memory that is given back as it is parsed; a copy kept aside
    // reads it again. So a big store is in memory once as its document and once as the
    // text written, never a third time as it was read.
    auto bytes = std::make_unique<FileBytes>();
    struct stat old {};
    const FileState state = ReadStoreFile(dir, name, folder.guarded, *bytes, old);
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
        std::optional<RegistryDocument> parsed = RegistryDocument::Parse(
            bytes->view(), [&](qsizetype offset) { bytes->ReleaseBefore(offset); });
        keepAside = !parsed || parsed->skippedLines() > 0;
        if (parsed) {
            document = std::move(*parsed);
        }
    }
    bytes.reset();
    if (!change(document)) {
        return true;
    }
    // A rewrite in another encoding than the file's keeps the file as it was, too.
    FileForm form;
    const QByteArray text = document.Serialize(&form);
    keepAside = keepAside || (state == FileState::Read && !(form == document.form()));
    // Under the lock the file is the one parsed above; if it changed all the same (by
    // hand), the write is dropped rather than keep aside what was not parsed.
    QByteArray kept;
    struct stat again {};
    if (keepAside && (ReadStoreFile(dir, name, folder.guarded, kept, again) != FileState::Read ||
                      again.st_dev != old.st_dev || again.st_ino != old.st_ino ||
                      again.st_size != old.st_size || again.st_mtim.tv_sec != old.st_mtim.tv_sec ||
                      again.st_mtim.tv_nsec != old.st_mtim.tv_nsec)) {
        return false;
    }
    if (keepAside && !KeepBrokenCopy(dir, name, kept, old)) {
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

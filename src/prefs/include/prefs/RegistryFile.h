#pragma once

#include "prefs/RegistryDocument.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace uc::prefs {

// The store file on disk. Reads never lock: every write replaces the file with a
// complete new one by rename, so a reader sees the old or the new file, never a mix.
// Writes are read-modify-write under a cross-process lock on the folder that holds the
// file (the link's target when the store is a symbolic link).
//
// When the process's user does not own the store's folder (root under sudo that keeps
// HOME), no link in the folder is followed, only a regular file with one name, of the
// folder's owner and written by nobody else, counts as the store, and only files this
// process has just made are handed to the folder's owner. A store refused so is left as
// it is, and the refusal said once on standard error and in the system log.
class RegistryFile {
public:
    explicit RegistryFile(QString path);

    const QString& path() const { return path_; }

    // The stored document. A missing or unreadable file, or one without the registry
    // file's header, reads as empty; lines that cannot be read are passed over.
    RegistryDocument Read() const;

    // The stored document as Read() gives it, without copying it. The document parsed
    // last is kept in memory and given again for as long as the file's device, inode,
    // size and modification time (to the nanosecond) stay the same, so every change to
    // the file is seen while an unchanged file is parsed only once.
    std::shared_ptr<const RegistryDocument> Snapshot() const;

    // Applies `change` to the current document and replaces the file. `change` returns
    // false when it changed nothing, and then nothing is written. A file that the
    // rewrite would lose lines of (lines that cannot be read, or the whole file when it
    // has no header) is first copied aside as "<name>.broken-<time>"; if that copy fails
    // the write is dropped rather than lose them. Returns false on any failure.
    bool Update(const std::function<bool(RegistryDocument&)>& change);

private:
    QString path_;
};

// How long a write waits for another process to let go of the store's lock, when
// nothing bounds it more tightly.
inline constexpr std::chrono::seconds kStoreLockWait{5};

// Bounds the time that all the store's writes on this thread wait, together, for the
// store's lock while it lives, so that one user action never waits longer than the
// budget however many writes it makes. Once the budget is spent, writes that would wait
// are dropped, as any failed write is. Budgets nest; the tighter one holds.
class StoreWaitBudget {
public:
    explicit StoreWaitBudget(std::chrono::milliseconds budget);
    ~StoreWaitBudget();
    StoreWaitBudget(const StoreWaitBudget&) = delete;
    StoreWaitBudget& operator=(const StoreWaitBudget&) = delete;

private:
    std::optional<std::chrono::steady_clock::time_point> previous_;
};

// $XDG_CONFIG_HOME/quillmore-unit-converter (~/.config/... when unset or not absolute).
QString StoreDirectory();
// The store file inside StoreDirectory().
QString StoreFilePath();

// Opens the file `name` beside the store's target (in StoreDirectory() unless the store
// is a link the folder's owner made), for reading and writing where the user may write
// it, else for reading; the folder and the file are made if need be, private to the
// folder's owner. In a folder of another user the file is opened as the store is: no
// link followed, and only a regular file with one name. -1 when it cannot be opened.
int OpenInStoreDirectory(const QString& name);

} // namespace uc::prefs

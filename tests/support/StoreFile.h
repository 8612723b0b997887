#pragma once

#include "prefs/Preferences.h"
#include "prefs/RegistryFile.h"

#include <QFile>
#include <QList>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace uc::test {

// The store file's bytes, or nothing when there is no file: two snapshots that compare
// equal mean nothing was written in between.
inline std::optional<QByteArray> StoreSnapshot() {
    QFile file(prefs::StoreFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

// Whether another process holds the write lock on a store folder.
inline bool FolderLocked(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

using Stored = QList<std::pair<const char16_t*, QString>>;

// Writes each preference through the program's own routine, in the order given.
inline void Store(const Stored& values) {
    for (const auto& [name, text] : values) {
        prefs::WritePreference(name, text);
    }
}

} // namespace uc::test

#pragma once

#include "prefs/Preferences.h"
#include "prefs/RegistryFile.h"

#include <QFile>
#include <QList>
#include <QString>

#include <optional>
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

using Stored = QList<std::pair<const char16_t*, QString>>;

// Writes each preference through the program's own routine, in the order given.
inline void Store(const Stored& values) {
    for (const auto& [name, text] : values) {
        prefs::WritePreference(name, text);
    }
}

} // namespace uc::test

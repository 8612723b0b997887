#pragma once

#include "prefs/RegistryFile.h"

#include <QFile>
#include <optional>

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

} // namespace uc::test

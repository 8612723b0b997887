#pragma once

#include "prefs/RegistryDocument.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace uc::test {

// The helper program that writes and reads the store from other processes
// (tests/store_writer.cpp); CTest hands its path over in UC_STORE_WRITER.
inline QString StoreWriterPath() {
    return QFile::decodeName(qgetenv("UC_STORE_WRITER"));
}

// A file's bytes, empty when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the store file at `path` parses; a missing file counts as parsing.
inline bool StoreFileParses(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return !file.exists();
    }
    return prefs::RegistryDocument::Parse(file.readAll()).has_value();
}

} // namespace uc::test

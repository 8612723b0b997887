#pragma once

#include "prefs/RegistryFile.h"

#include <QTemporaryDir>
#include <QtGlobal>

namespace uc::test {

// Points the store at a fresh temporary folder for as long as it lives, so that no
// test ever reads or writes the real user's settings.
class TemporaryStore {
public:
    TemporaryStore() : previous_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
    }
    ~TemporaryStore() { qputenv("XDG_CONFIG_HOME", previous_); }
    TemporaryStore(const TemporaryStore&) = delete;
    TemporaryStore& operator=(const TemporaryStore&) = delete;

    QString configHome() const { return dir_.path(); }
    QString filePath() const { return prefs::StoreFilePath(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

} // namespace uc::test

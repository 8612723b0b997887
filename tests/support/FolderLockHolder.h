#pragma once

#include "support/StoreFile.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

namespace uc::test {

// Another process holding a store folder's write lock and never letting go, as a copy
// of the program stopped in the middle of a write, or a backup tool, would. The lock is
// released when the holder goes, so that a failed test leaves no process behind.
class FolderLockHolder {
public:
    explicit FolderLockHolder(const QString& folder) : folder_(folder) {
        process_.start(QStringLiteral("flock"), {QStringLiteral("--close"), folder,
                                                 QStringLiteral("sleep"), QStringLiteral("60")});
    }
    ~FolderLockHolder() { Release(); }
    FolderLockHolder(const FolderLockHolder&) = delete;
    FolderLockHolder& operator=(const FolderLockHolder&) = delete;

    // Whether the holder came to hold the lock within a few seconds.
    bool Holds() {
        return process_.waitForStarted() &&
               QTest::qWaitFor([this] { return FolderLocked(folder_); }, 5000);
    }

    // Ends the holder; whether it has gone.
    bool Release() {
        if (process_.state() == QProcess::NotRunning) {
            return true;
        }
        process_.kill();
        return process_.waitForFinished(5000);
    }

private:
    QString folder_;
    QProcess process_;
};

} // namespace uc::test

// The store on a system that starts no more threads: a write that has to wait for
// another writer's lock cannot start its waiting thread, and is dropped as one that
// waited too long is, without an exception and without keeping a file open.

#include "prefs/Preferences.h"
#include "support/RefusedThreads.h"
#include "support/TemporaryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace uc;

namespace {

qsizetype OpenFileCount() {
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
        .size();
}

} // namespace

class StoreThreadLimitTest : public QObject {
    Q_OBJECT

private slots:
    void writeThatCannotWaitIsDropped() {
        test::TemporaryStore store;
        prefs::WritePreference(prefs::kTopMost, u"0"_qs);
        // Another writer holds the folder's lock, so the next write has to wait for it.
        const QByteArray folder = QFile::encodeName(QFileInfo(store.filePath()).absolutePath());
        const int holder = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(holder >= 0);
        const auto release = qScopeGuard([holder] { ::close(holder); });
        QVERIFY(::flock(holder, LOCK_EX) == 0);

        const qsizetype openFiles = OpenFileCount();
        {
            const test::RefusedThreads refused;
            prefs::WritePreference(prefs::kTopMost, u"1"_qs);
        }
        QCOMPARE(OpenFileCount(), openFiles);
        QCOMPARE(prefs::ReadPreference(prefs::kTopMost), u"0"_qs);

        QVERIFY(::flock(holder, LOCK_UN) == 0);
        prefs::WritePreference(prefs::kTopMost, u"1"_qs);
        QCOMPARE(prefs::ReadPreference(prefs::kTopMost), u"1"_qs);
    }
};

QTEST_GUILESS_MAIN(StoreThreadLimitTest)
#include "test_store_thread_limit.moc"

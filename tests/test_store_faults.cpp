// The store under faults: writers killed at random while others read, a full disk, a
// folder that cannot be written, and a store path that is a folder or a link.

#include "prefs/Preferences.h"
#include "prefs/RegistryDocument.h"
#include "prefs/RegistryFile.h"
#include "support/StoreWriter.h"
#include "support/TemporaryStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <unistd.h>

using namespace uc;

namespace {

QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The last number a looping writer acknowledged in its file, 0 before the first.
long Acknowledged(const QString& path) {
    return test::ReadFile(path).trimmed().toLong();
}

QString Name(int i) {
    return u"Counter%1"_qs.arg(i);
}

QString AckFile(const test::TemporaryStore& store, int i) {
    return store.configHome() + u"/ack%1"_qs.arg(i);
}

} // namespace

class StoreFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QFile::exists(test::StoreWriterPath()), "UC_STORE_WRITER not set");
    }
    void writersKilledWhileOthersRead();
    void fullDiskKeepsTheOldFile();
    void unwritableFolderKeepsTheOldFile();
    void storePathThatIsAFolder();
    void danglingLinkGetsItsTarget();
    void stoppedWriterNeverHangsAnother();
};

void StoreFaultsTest::writersKilledWhileOthersRead() {
    test::TemporaryStore store;
    constexpr int kWriters = 3;
    constexpr int kReaders = 2;
    constexpr int kRounds = 10;
    prefs::WritePreference(u"Keep", u"kept"_qs);

    QList<QProcess*> readers;
    for (int r = 0; r < kReaders; ++r) {
        auto* reader = new QProcess(this);
        reader->start(test::StoreWriterPath(), {u"watch"_qs});
        QVERIFY(reader->waitForStarted());
        readers << reader;
    }
    long acknowledged[kWriters] = {};
    int kills = 0;
    for (int round = 0; round < kRounds; ++round) {
        QList<QProcess*> writers;
        for (int w = 0; w < kWriters; ++w) {
            // Each writer counts from 1, so the round starts from 0.
            prefs::WritePreference(reinterpret_cast<const char16_t*>(Name(w).utf16()), u"0"_qs);
            // A writer killed before it opens its file must not leave the last round's
            // number there.
            QFile::remove(AckFile(store, w));
            auto* writer = new QProcess(this);
            writer->start(test::StoreWriterPath(), {u"loop"_qs, Name(w), AckFile(store, w)});
            QVERIFY(writer->waitForStarted());
            writers << writer;
        }
        for (int w = 0; w < kWriters; ++w) {
            QTest::qWait(2 + int(QRandomGenerator::global()->bounded(30)));
            ::kill(static_cast<pid_t>(writers[w]->processId()), SIGKILL);
            QVERIFY(writers[w]->waitForFinished(5000));
            ++kills;
            acknowledged[w] = Acknowledged(AckFile(store, w));
        }
        // Each value holds its last acknowledged write, or the one under way at the kill.
        for (int w = 0; w < kWriters; ++w) {
            const QString key = Name(w);
            const long stored =
                prefs::ReadPreference(reinterpret_cast<const char16_t*>(key.utf16()))
                    .value_or(u"0"_qs)
                    .toLong();
            QVERIFY2(stored == acknowledged[w] || stored == acknowledged[w] + 1,
                     qPrintable(u"%1: stored %2, acknowledged %3"_qs.arg(key).arg(stored).arg(
                         acknowledged[w])));
        }
        QCOMPARE(prefs::ReadPreference(u"Keep"), u"kept"_qs);
        qDeleteAll(writers);
    }
    long reads = 0;
    for (QProcess* reader : readers) {
        reader->closeWriteChannel();
        QVERIFY(reader->waitForFinished(10000));
        const QByteArray output = reader->readAllStandardOutput();
        QVERIFY2(reader->exitCode() == 0, output.constData());
        reads += output.trimmed().toLong();
    }
    qInfo("%d writers killed %d times in all while %d readers read the file %ld times", kWriters,
          kills, kReaders, reads);
}

void StoreFaultsTest::fullDiskKeepsTheOldFile() {
    test::TemporaryStore store;
    prefs::WritePreference(prefs::kRoundResult, u"1"_qs);
    const QByteArray before = test::ReadFile(store.filePath());
    QProcess writer;
    writer.start(test::StoreWriterPath(), {u"full"_qs, u"RoundResult"_qs, u"0"_qs});
    QVERIFY(writer.waitForFinished(10000));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    // The write failed unnoticed, and the old value still reads.
    QCOMPARE(writer.readAllStandardOutput(), QByteArray("1\n"));
    QCOMPARE(test::ReadFile(store.filePath()), before);
    QCOMPARE(FolderEntries(QFileInfo(store.filePath()).absolutePath()),
             QStringList{u"registry.reg"_qs});
}

void StoreFaultsTest::unwritableFolderKeepsTheOldFile() {
    test::TemporaryStore store;
    prefs::WritePreference(prefs::kRoundResult, u"1"_qs);
    const QString folder = QFileInfo(store.filePath()).absolutePath();
    const QByteArray before = test::ReadFile(store.filePath());

    QProcess writer;
    if (::geteuid() == 0) {
        // Root writes anywhere: hand the store to an unprivileged user and write as that.
        const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_qs);
        if (setpriv.isEmpty()) {
            QSKIP("setpriv is needed to drop root for this test");
        }
        QVERIFY(QProcess::execute(u"chown"_qs, {u"-R"_qs, u"65534:65534"_qs, store.configHome()}) ==
                0);
        writer.setProgram(setpriv);
        writer.setArguments({u"--reuid=65534"_qs, u"--regid=65534"_qs, u"--clear-groups"_qs,
                             test::StoreWriterPath(), u"write"_qs, u"RoundResult"_qs, u"0"_qs});
    } else {
        writer.setProgram(test::StoreWriterPath());
        writer.setArguments({u"write"_qs, u"RoundResult"_qs, u"0"_qs});
    }
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    writer.start();
    QVERIFY(writer.waitForFinished(10000));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.readAllStandardOutput(), QByteArray("1\n"));
    QCOMPARE(test::ReadFile(store.filePath()), before);
    QCOMPARE(FolderEntries(folder), QStringList{u"registry.reg"_qs});
}

void StoreFaultsTest::storePathThatIsAFolder() {
    test::TemporaryStore store;
    QVERIFY(QDir().mkpath(store.filePath()));
    QFile inside(store.filePath() + u"/keep.txt"_qs);
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.write("precious");
    inside.close();
    prefs::WritePreference(prefs::kTopMost, u"1"_qs);
    QCOMPARE(prefs::ReadPreference(prefs::kTopMost), std::nullopt);
    QVERIFY(QFileInfo(store.filePath()).isDir());
    QCOMPARE(test::ReadFile(store.filePath() + u"/keep.txt"_qs), QByteArray("precious"));
    QCOMPARE(FolderEntries(QFileInfo(store.filePath()).absolutePath()),
             QStringList{u"registry.reg"_qs});
}

void StoreFaultsTest::danglingLinkGetsItsTarget() {
    test::TemporaryStore store;
    const QString folder = QFileInfo(store.filePath()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(store.configHome() + u"/dotfiles"_qs));
    QVERIFY(QFile::link(u"../dotfiles/registry.reg"_qs, store.filePath()));
    prefs::WritePreference(prefs::kTopMost, u"1"_qs);
    QVERIFY(QFileInfo(store.filePath()).isSymLink());
    QVERIFY(test::ReadFile(store.configHome() + u"/dotfiles/registry.reg"_qs)
                .contains("\"TopMost\"=\"1\""));
    QCOMPARE(prefs::ReadPreference(prefs::kTopMost), u"1"_qs);
}

void StoreFaultsTest::stoppedWriterNeverHangsAnother() {
    test::TemporaryStore store;
    prefs::WritePreference(prefs::kTopMost, u"0"_qs);
    const QString folder = QFileInfo(store.filePath()).absolutePath();
    // Another process holds the write lock and never lets go, as a copy of the program
    // stopped in the middle of a write would.
    QProcess holder;
    holder.start(u"flock"_qs, {u"--close"_qs, folder, u"sleep"_qs, u"60"_qs});
    QVERIFY(holder.waitForStarted());
    QTest::qWait(200);
    QElapsedTimer timer;
    timer.start();
    prefs::WritePreference(prefs::kTopMost, u"1"_qs);
    QVERIFY2(timer.elapsed() < 15000, "the write waited for ever");
    QCOMPARE(prefs::ReadPreference(prefs::kTopMost), u"0"_qs); // dropped, reads go on
    holder.kill();
    QVERIFY(holder.waitForFinished(5000));
    prefs::WritePreference(prefs::kTopMost, u"1"_qs);
    QCOMPARE(prefs::ReadPreference(prefs::kTopMost), u"1"_qs);
}

QTEST_GUILESS_MAIN(StoreFaultsTest)
#include "test_store_faults.moc"

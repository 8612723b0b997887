// The store shared by several running processes: concurrent writers lose nothing,
// readers never see a torn file, and a writer killed at any moment leaves a file that
// parses and holds its last acknowledged value or the one after it.

#include "prefs/Preferences.h"
#include "prefs/RegistryDocument.h"
#include "support/StoreWriter.h"
#include "support/TemporaryStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>

using namespace uc;

// Runs the store-writer program as separate processes against one temporary store, then checks the
// result through this process's own reads.
class StoreProcessesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Every case starts the writer program, so a missing path fails the whole run here instead
        // of in each case.
        QVERIFY2(QFile::exists(test::StoreWriterPath()), "UC_STORE_WRITER not set");
    }
    void concurrentWritersLoseNothing();
    void writersThroughTwoLinksLoseNothing();
    void killedWriterLeavesAParsableFile();
};

void StoreProcessesTest::concurrentWritersLoseNothing() {
    test::TemporaryStore store;
    // With 4 writers of 40 writes each, the store must end up holding 160 distinct names, W0_0
    // through W3_39.
    constexpr int kWriters = 4;
    constexpr int kWrites = 40;
    QList<QProcess*> writers;
    for (int w = 0; w < kWriters; ++w) {
        // Parented to the test object, so the processes are freed with it and not at the end of
        // the case.
        auto* process = new QProcess(this);
        process->start(test::StoreWriterPath(),
                       {u"distinct"_qs, u"W%1"_qs.arg(w), QString::number(kWrites)});
        writers.append(process);
    }
    // Read while they write: every file a reader meets parses.
    int reads = 0;
    bool running = true;
    while (running) {
        // This runs at least once more after the last writer has stopped, so the finished file is
        // parsed too.
        QVERIFY(test::StoreFileParses(store.filePath()));
        ++reads;
        // The loop continues while any writer is still running; qWait lets Qt process events
        // between reads.
        running = false;
        for (QProcess* process : writers) {
            running = running || process->state() != QProcess::NotRunning;
        }
        if (running) {
            QTest::qWait(1);
        }
    }
    for (QProcess* process : writers) {
        // A process that has already stopped makes waitForFinished return false, hence the state
        // check first.
        QVERIFY(process->state() == QProcess::NotRunning || process->waitForFinished(30000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }
    for (int w = 0; w < kWriters; ++w) {
        for (int i = 0; i < kWrites; ++i) {
            const QString name = u"W%1_%2"_qs.arg(w).arg(i);
            // utf16() returns a pointer to 16-bit units, which is reinterpreted for
            // ReadPreference's char16_t parameter; name outlives the call.
            QCOMPARE(prefs::ReadPreference(reinterpret_cast<const char16_t*>(name.utf16())),
                     QString::number(i));
        }
    }
    qInfo("%d writers x %d writes, %d reads while writing", kWriters, kWrites, reads);
}

// Two config folders whose store is a link to one file (a dotfiles setup) exclude each
// other's writes: each write locks where the file really is.
void StoreProcessesTest::writersThroughTwoLinksLoseNothing() {
    test::TemporaryStore store;
    // The real file lives here; each config folder's registry.reg is a relative link that resolves
    // to dotfiles/registry.reg.
    const QString shared = store.configHome() + u"/dotfiles"_qs;
    QVERIFY(QDir().mkpath(shared));
    constexpr int kWrites = 40;
    QList<QProcess*> writers;
    for (const QString& config : {u"a"_qs, u"b"_qs}) {
        const QString folder = store.configHome() + u'/' + config + u"/quillmore-unit-converter"_qs;
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(u"../../dotfiles/registry.reg"_qs, folder + u"/registry.reg"_qs));
        for (int w = 0; w < 2; ++w) {
            auto* process = new QProcess(this);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Each writer's XDG_CONFIG_HOME points at folder a or b, so the prefixes a0, a1, b0
            // and b1 all write through a link.
            environment.insert(u"XDG_CONFIG_HOME"_qs, store.configHome() + u'/' + config);
            process->setProcessEnvironment(environment);
            process->start(test::StoreWriterPath(),
                           {u"distinct"_qs, config + QString::number(w), QString::number(kWrites)});
            writers.append(process);
        }
    }
    for (QProcess* process : writers) {
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitCode(), 0);
    }
    // Set only after every writer has finished, so this process reads the shared file through
    // folder a's link.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(store.configHome() + u"/a"_qs));
    int lost = 0;
    for (const QString& prefix : {u"a0"_qs, u"a1"_qs, u"b0"_qs, u"b1"_qs}) {
        for (int i = 0; i < kWrites; ++i) {
            const QString name = prefix + u'_' + QString::number(i);
            lost += prefs::ReadPreference(reinterpret_cast<const char16_t*>(name.utf16())) !=
                            QString::number(i)
                        ? 1
                        : 0;
        }
    }
    QCOMPARE(lost, 0);
    // The check fails if the link target's folder holds any other entry, hidden ones included.
    QCOMPARE(QDir(shared).entryList(QDir::Files | QDir::Hidden), QStringList{u"registry.reg"_qs});
}

void StoreProcessesTest::killedWriterLeavesAParsableFile() {
    test::TemporaryStore store;
    // Written once before any kill and checked every round, so an interrupted write must never
    // disturb another entry.
    prefs::WritePreference(u"Keep", u"kept"_qs);
    constexpr int kKills = 12;
    for (int round = 0; round < kKills; ++round) {
        QProcess writer;
        const QString ackFile = store.configHome() + u"/ack"_qs;
        QFile::remove(ackFile); // a writer killed before it opens it leaves none
        writer.start(test::StoreWriterPath(), {u"loop"_qs, u"Counter"_qs, ackFile});
        QVERIFY(writer.waitForStarted());
        // Waits between 5 and 44 ms, since bounded(40) yields 0 to 39.
        QTest::qWait(5 + int(QRandomGenerator::global()->bounded(40)));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(5000));
        QFile ack(ackFile);
        // With no acknowledgement file, last is 0.
        const long last = ack.open(QIODevice::ReadOnly) ? ack.readAll().trimmed().toLong() : 0;
        QVERIFY(test::StoreFileParses(store.filePath()));
        QCOMPARE(prefs::ReadPreference(u"Keep"), u"kept"_qs);
        // The write under way when the kill came may or may not have landed.
        const long stored = prefs::ReadPreference(u"Counter").value_or(u"0"_qs).toLong();
        // For example, with acknowledgement 17, the store may hold 17 or 18.
        QVERIFY2(stored == last || stored == last + 1,
                 qPrintable(u"stored %1, acknowledged %2"_qs.arg(stored).arg(last)));
        // Each round then starts from 0, which matches last = 0 when no acknowledgement appears.
        prefs::WritePreference(u"Counter", u"0"_qs);
    }
}

QTEST_GUILESS_MAIN(StoreProcessesTest)
#include "test_store_processes.moc"

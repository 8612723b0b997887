// The store shared by several running processes: concurrent writers lose nothing,
// readers never see a torn file, and a writer killed at any moment leaves a file that
// parses and holds its last acknowledged value or the one after it.

#include "prefs/Preferences.h"
#include "prefs/RegistryDocument.h"
#include "support/StoreWriter.h"
#include "support/TemporaryStore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>

using namespace uc;

class StoreProcessesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QFile::exists(test::StoreWriterPath()), "UC_STORE_WRITER not set");
    }
    void concurrentWritersLoseNothing();
    void killedWriterLeavesAParsableFile();
};

void StoreProcessesTest::concurrentWritersLoseNothing() {
    test::TemporaryStore store;
    constexpr int kWriters = 4;
    constexpr int kWrites = 40;
    QList<QProcess*> writers;
    for (int w = 0; w < kWriters; ++w) {
        auto* process = new QProcess(this);
        process->start(test::StoreWriterPath(),
                       {u"distinct"_qs, u"W%1"_qs.arg(w), QString::number(kWrites)});
        writers.append(process);
    }
    // Read while they write: every file a reader meets parses.
    int reads = 0;
    bool running = true;
    while (running) {
        QVERIFY(test::StoreFileParses(store.filePath()));
        ++reads;
        running = false;
        for (QProcess* process : writers) {
            running = running || process->state() != QProcess::NotRunning;
        }
        if (running) {
            QTest::qWait(1);
        }
    }
    for (QProcess* process : writers) {
        QVERIFY(process->state() == QProcess::NotRunning || process->waitForFinished(30000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }
    for (int w = 0; w < kWriters; ++w) {
        for (int i = 0; i < kWrites; ++i) {
            const QString name = u"W%1_%2"_qs.arg(w).arg(i);
            QCOMPARE(prefs::ReadPreference(reinterpret_cast<const char16_t*>(name.utf16())),
                     QString::number(i));
        }
    }
    qInfo("%d writers x %d writes, %d reads while writing", kWriters, kWrites, reads);
}

void StoreProcessesTest::killedWriterLeavesAParsableFile() {
    test::TemporaryStore store;
    prefs::WritePreference(u"Keep", u"kept"_qs);
    constexpr int kKills = 12;
    for (int round = 0; round < kKills; ++round) {
        QProcess writer;
        const QString ackFile = store.configHome() + u"/ack"_qs;
        QFile::remove(ackFile); // a writer killed before it opens it leaves none
        writer.start(test::StoreWriterPath(), {u"loop"_qs, u"Counter"_qs, ackFile});
        QVERIFY(writer.waitForStarted());
        QTest::qWait(5 + int(QRandomGenerator::global()->bounded(40)));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(5000));
        QFile ack(ackFile);
        const long last = ack.open(QIODevice::ReadOnly) ? ack.readAll().trimmed().toLong() : 0;
        QVERIFY(test::StoreFileParses(store.filePath()));
        QCOMPARE(prefs::ReadPreference(u"Keep"), u"kept"_qs);
        // The write under way when the kill came may or may not have landed.
        const long stored = prefs::ReadPreference(u"Counter").value_or(u"0"_qs).toLong();
        QVERIFY2(stored == last || stored == last + 1,
                 qPrintable(u"stored %1, acknowledged %2"_qs.arg(stored).arg(last)));
        prefs::WritePreference(u"Counter", u"0"_qs);
    }
}

QTEST_GUILESS_MAIN(StoreProcessesTest)
#include "test_store_processes.moc"

// The window and the running program under faults from outside: another process that
// holds the store's lock, stored positions beyond any screen, and termination signals.

#include "prefs/Preferences.h"
#include "prefs/RegistryFile.h"
#include "support/FolderLockHolder.h"
#include "support/ModalGuard.h"
#include "support/RecordingMessageBoxes.h"
#include "support/StoreFile.h"
#include "support/StoreFixture.h"
#include "support/TemporaryStore.h"
#include "ui/main/frmMain.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

using namespace uc;
using test::Store;
using test::Stored;

namespace {

// Whether process `pid` catches `signal` (the SigCgt mask in /proc/PID/status).
bool Catches(qint64 pid, int signal) {
    // Reads the kernel's per-process status file; when it cannot be opened, for example because
    // the process has already ended, the signal counts as not caught.
    QFile status(u"/proc/%1/status"_qs.arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            // SigCgt holds a hexadecimal mask after its seven-character label, with bit signal - 1
            // set for each caught signal: SIGTERM (15) is bit 14, so a mask of 0x4000 yields true.
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
        }
    }
    return false;
}

} // namespace

// Qt Test runs init and cleanup around every test function and data row, so each row starts with
// the store fixture opened and ends with it closed.
class WindowFaultsTest : public QObject, public test::StoreFixture {
    Q_OBJECT

private slots:
    void init() { openStoreFixture(); }
    void cleanup() { closeStoreFixture(); }
    void heldLockDropsTheActionsWrites_data();
    void heldLockDropsTheActionsWrites();
    void hugePositionsAreClamped_data();
    void hugePositionsAreClamped();
    void signalsCloseTheWindow_data();
    void signalsCloseTheWindow();
};

// The two actions that write the store: accepting the settings panel and closing the window.
void WindowFaultsTest::heldLockDropsTheActionsWrites_data() {
    QTest::addColumn<bool>("closing");
    QTest::newRow("Ok in the settings panel") << false;
    QTest::newRow("closing the window") << true;
}

void WindowFaultsTest::heldLockDropsTheActionsWrites() {
    QFETCH(bool, closing);
    Store({{prefs::kSavePositionOnScreen, u"1"_qs},
           {prefs::kMainLeft, u"4530"_qs},
           {prefs::kMainTop, u"3000"_qs}});
    test::RecordingMessageBoxes boxes;
    ui::frmMain window(boxes, [] {});
    QCOMPARE(window.Load(), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The move and the ticked box give both actions something to write, so a write that slipped
    // past the held lock would change the snapshot.
    window.move(10, 20);
    window.OpenSettingsPanel();
    auto* box = window.findChild<QCheckBox*>(u"chkTopMost"_qs);
    QVERIFY(box);
    box->setChecked(true);
    // Taken before the lock is held and before the action, so any write the action makes shows up
    // in the later comparison.
    const std::optional<QByteArray> before = test::StoreSnapshot();

    // A stopped copy of the program, or a backup tool, holds the store's lock.
    const QString folder = QFileInfo(store_->filePath()).absolutePath();
    test::FolderLockHolder holder(folder);
    QVERIFY(holder.Holds());

    QElapsedTimer timer;
    // Only the action itself is timed.
    timer.start();
    if (closing) {
        QVERIFY(window.close());
    } else {
        auto* ok = window.findChild<QPushButton*>(u"cmdOk"_qs);
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    const qint64 waited = timer.elapsed();
    // Released before the checks, so the second click below finds the lock free.
    QVERIFY(holder.Release());
    // One second in all, however many writes the action makes; the rest is slack for a
    // busy machine, well short of one write's own limit.
    QVERIFY2(waited < 3000, qPrintable(u"the action waited %1 ms"_qs.arg(waited)));
    // An unchanged store means every write of the action was dropped while the lock was held.
    QCOMPARE(test::StoreSnapshot(), before);

    // The next action has its own budget, and with the lock free it stores.
    if (!closing) {
        // Proves the budget does not carry over: this click, with the lock free, stores the ticked
        // box.
        QTest::mouseClick(window.findChild<QPushButton*>(u"cmdOk"_qs), Qt::LeftButton);
        QCOMPARE(prefs::ReadPreference(prefs::kTopMost), u"1"_qs);
    }
}

void WindowFaultsTest::hugePositionsAreClamped_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("applied");
    QTest::addColumn<QString>("saved");
    // A pixel is 15 units of the stored value, and the pixel position is clamped to -32768..32767:
    // 4530 / 15 = 302, 491520 / 15 = 32768 becomes 32767 and is saved as 32767 × 15 = 491505.
    QTest::newRow("1E+30") << u"1E+30"_qs << 32767 << u"491505"_qs;
    QTest::newRow("-1E+30") << u"-1E+30"_qs << -32768 << u"-491520"_qs;
    QTest::newRow("near the largest single") << u"3E+38"_qs << 32767 << u"491505"_qs;
    QTest::newRow("one pixel beyond the limit") << u"491520"_qs << 32767 << u"491505"_qs;
    QTest::newRow("at the negative limit") << u"-491520"_qs << -32768 << u"-491520"_qs;
    QTest::newRow("ordinary") << u"4530"_qs << 302 << u"4530"_qs;
}

void WindowFaultsTest::hugePositionsAreClamped() {
    QFETCH(QString, stored);
    QFETCH(int, applied);
    QFETCH(QString, saved);
    // Left and top get the same value, so one column serves both coordinates.
    Store({{prefs::kSavePositionOnScreen, u"1"_qs},
           {prefs::kMainLeft, stored},
           {prefs::kMainTop, stored}});
    test::RecordingMessageBoxes boxes;
    // Twice: the second start reads what the first close wrote, and lands in the same
    // place.
    for (int start = 0; start < 2; ++start) {
        ui::frmMain window(boxes, [] {});
        QCOMPARE(window.Load(), std::nullopt);
        window.show();
        // On the second start the saved 491505 reads back as 491505 / 15 = 32767, the same place.
        QCOMPARE(window.pos(), QPoint(applied, applied));
        QVERIFY(window.close());
        QCOMPARE(prefs::ReadPreference(prefs::kMainLeft), saved);
        QCOMPARE(prefs::ReadPreference(prefs::kMainTop), saved);
    }
    QVERIFY(boxes.boxes.isEmpty());
}

void WindowFaultsTest::signalsCloseTheWindow_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

// Runs the real program as a separate process, under the offscreen platform and the fixture's
// config home, so it reads the position stored here.
void WindowFaultsTest::signalsCloseTheWindow() {
    QFETCH(int, signal);
    const QString program = QFile::decodeName(qgetenv("UC_UNITCONVERTER"));
    QVERIFY2(QFile::exists(program), "UC_UNITCONVERTER not set");
    // 1507 twips lies between two pixels: the window goes to pixel 100, and only its
    // close writes 1500 back.
    Store({{prefs::kSavePositionOnScreen, u"1"_qs},
           {prefs::kMainLeft, u"1507"_qs},
           {prefs::kMainTop, u"3001"_qs}});
    // The message log path lies in a fresh directory; the final check requires that nothing was
    // written there.
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    environment.insert(u"XDG_CONFIG_HOME"_qs, store_->configHome());
    environment.insert(u"XDG_RUNTIME_DIR"_qs, runtime.path());
    environment.insert(u"UC_MESSAGE_LOG"_qs, runtime.filePath(u"messages.log"_qs));
    QProcess copy;
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy.start(program, {});
    QVERIFY(copy.waitForStarted(10000));
    // Waits until the program has installed its handler; a signal sent earlier would get its
    // default action and end the program abnormally.
    QTRY_VERIFY_WITH_TIMEOUT(Catches(copy.processId(), signal), 20000);

    ::kill(static_cast<pid_t>(copy.processId()), signal);
    const bool finished = copy.waitForFinished(10000);
    // A process still running is killed and reaped, so the test fails without leaving it behind.
    if (!finished) {
        copy.kill();
        copy.waitForFinished();
    }
    QVERIFY2(finished, "the program did not end");
    QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy.exitCode(), 0);
    // 1507 / 15 and 3001 / 15 round down to pixels 100 and 200, written back as 1500 and 3000.
    QCOMPARE(prefs::ReadPreference(prefs::kMainLeft), u"1500"_qs);
    QCOMPARE(prefs::ReadPreference(prefs::kMainTop), u"3000"_qs);
    QVERIFY(!QFile::exists(runtime.filePath(u"messages.log"_qs)));
}

QTEST_MAIN(WindowFaultsTest)
#include "test_window_faults.moc"

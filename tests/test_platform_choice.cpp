// Which windowing platform the program asks Qt for in each kind of desktop session, that
// the choice never outlives the start-up nor changes while the font warm-up thread runs,
// and on which platforms the window may trust its own place on the screen.

#include "app/PlatformChoice.h"
#include "app/StartUp.h"
#include "platform/WindowPlacement.h"
#include "support/RefusedThreads.h"

#include <QTest>

#include <chrono>
#include <thread>

using uc::app::ChoosePlatform;
using uc::app::PlatformEnvironment;

// The slots read and change the process environment (WAYLAND_DISPLAY, DISPLAY, QT_QPA_PLATFORM),
// and each slot that depends on it sets all three itself first.
class PlatformChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void commandLineOption_data();
    void commandLineOption();
    void overrideLastsForTheStartUpOnly_data();
    void overrideLastsForTheStartUpOnly();
    void environmentStillWhileWarmUpRuns();
    void warmUpWithoutAThread();
    void placement_data();
    void placement();
};

// ChoosePlatform returns "xcb;wayland" only when WAYLAND_DISPLAY and DISPLAY are both non-empty
// and QT_QPA_PLATFORM is empty or unset. Qt tries those names in order, so X11 through XWayland
// comes first and Wayland is the fallback. Every other row expects a null array, which leaves the
// choice to Qt.
void PlatformChoiceTest::choice_data() {
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("chosen");
    const QByteArray qt; // left to Qt
    const QByteArray xwayland = "xcb;wayland";
    QTest::newRow("Wayland session with XWayland")
        << QByteArray("wayland-0") << QByteArray(":0") << QByteArray() << xwayland;
    QTest::newRow("Wayland session without XWayland")
        << QByteArray("wayland-0") << QByteArray() << QByteArray() << qt;
    QTest::newRow("X11 session") << QByteArray() << QByteArray(":0") << QByteArray() << qt;
    QTest::newRow("no session at all") << QByteArray() << QByteArray() << QByteArray() << qt;
    QTest::newRow("user asked for Wayland")
        << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("wayland") << qt;
    QTest::newRow("user asked for X11")
        << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("xcb") << qt;
    QTest::newRow("user asked for offscreen")
        << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("offscreen") << qt;
    // Qt reads an empty variable as an unset one, and so do we.
    QTest::newRow("empty QT_QPA_PLATFORM")
        << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("") << xwayland;
    QTest::newRow("empty DISPLAY")
        << QByteArray("wayland-0") << QByteArray("") << QByteArray() << qt;
    QTest::newRow("empty WAYLAND_DISPLAY")
        << QByteArray("") << QByteArray(":1") << QByteArray() << qt;
}

// The environment is built by hand here, so this slot checks the rule alone, without reading any
// real variable.
void PlatformChoiceTest::choice() {
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, chosen);
    PlatformEnvironment environment;
    environment.waylandDisplay = waylandDisplay;
    environment.display = display;
    environment.qpaPlatform = qpaPlatform;
    QCOMPARE(ChoosePlatform(environment), chosen);
}

// A -platform or --platform argument counts as the user's choice, like QT_QPA_PLATFORM, and stops
// the forcing. -platformtheme only shares a prefix with it.
void PlatformChoiceTest::commandLineOption_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("none") << QStringList{} << QByteArray("xcb;wayland");
    QTest::newRow("-platform") << QStringList{"-platform", "wayland"} << QByteArray();
    QTest::newRow("--platform") << QStringList{"--platform", "wayland"} << QByteArray();
    // Only the option itself counts, not a value that happens to read so.
    QTest::newRow("other options")
        << QStringList{"-style", "fusion", "-platformtheme", "gtk3"} << QByteArray("xcb;wayland");
}

void PlatformChoiceTest::commandLineOption() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, chosen);
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("DISPLAY", ":0");
    qunsetenv("QT_QPA_PLATFORM");
    // argv points into storage, so storage is filled completely before any pointer is taken; a
    // later push_back could move the bytes and leave argv pointing at freed memory. The first
    // entry stands for the program name, as in main's argv.
    std::vector<QByteArray> storage{"unitconverter"};
    for (const QString& argument : arguments) {
        storage.push_back(argument.toUtf8());
    }
    std::vector<const char*> argv;
    for (const QByteArray& argument : storage) {
        argv.push_back(argument.constData());
    }
    // Current reads the two display variables from the environment set above and the platform
    // option from argv.
    const PlatformEnvironment environment =
        PlatformEnvironment::Current(static_cast<int>(argv.size()), argv.data());
    QCOMPARE(environment.waylandDisplay, QByteArray("wayland-0"));
    QCOMPARE(environment.display, QByteArray(":0"));
    QCOMPARE(ChoosePlatform(environment), chosen);
}

void PlatformChoiceTest::overrideLastsForTheStartUpOnly_data() {
    QTest::addColumn<bool>("wasSet");
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("unset") << false << QByteArray();
    QTest::newRow("set but empty") << true << QByteArray();
}

// Restore must bring back both whether the variable existed and its value. The "set but empty" row
// checks that an empty variable comes back set, not removed.
void PlatformChoiceTest::overrideLastsForTheStartUpOnly() {
    QFETCH(bool, wasSet);
    QFETCH(QByteArray, before);
    if (wasSet) {
        qputenv("QT_QPA_PLATFORM", before);
    } else {
        qunsetenv("QT_QPA_PLATFORM");
    }
    {
        uc::app::PlatformOverride forced("xcb;wayland");
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;wayland"));
        forced.Restore();
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), wasSet);
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), before);
    }
    // Nothing to override: the variable is left alone, also when the override ends.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    { uc::app::PlatformOverride forced{QByteArray()}; }
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
}

// The warm-up reads the variable twice, 100 ms apart. The variable is already unset when
// ApplicationMade returns, yet atEnd still saw the override, so ApplicationMade must wait for the
// warm-up to end before it restores.
void PlatformChoiceTest::environmentStillWhileWarmUpRuns() {
    // fontconfig reads the environment on the warm-up thread: the platform choice must be
    // in place before that thread starts and stay until it has ended.
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("DISPLAY", ":0");
    qunsetenv("QT_QPA_PLATFORM");
    QByteArray atStart;
    QByteArray atEnd;
    const char* argv[] = {"unitconverter"};
    {
        uc::app::StartUp startUp(1, argv, [&] {
            atStart = qgetenv("QT_QPA_PLATFORM");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            atEnd = qgetenv("QT_QPA_PLATFORM");
        });
        startUp.ApplicationMade();
        QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }
    // atStart and atEnd are read only after the block, once StartUp is gone, so the warm-up has
    // finished writing them.
    QCOMPARE(atStart, QByteArray("xcb;wayland"));
    QCOMPARE(atEnd, QByteArray("xcb;wayland"));
}

void PlatformChoiceTest::warmUpWithoutAThread() {
    // At the system's limit of threads the start goes on, with the warm-up done in place.
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("DISPLAY", ":0");
    qunsetenv("QT_QPA_PLATFORM");
    QByteArray during;
    const char* argv[] = {"unitconverter"};
    {
        const uc::test::RefusedThreads refused;
        // Here the callable sees the override too; its result is checked only after the block
        // ends.
        uc::app::StartUp startUp(1, argv, [&] { during = qgetenv("QT_QPA_PLATFORM"); });
        startUp.ApplicationMade();
    }
    QCOMPARE(during, QByteArray("xcb;wayland"));
    QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
}

// The rows require the check to ignore case and to treat "wayland-egl" as Wayland; xcb and
// offscreen may place their own windows.
void PlatformChoiceTest::placement_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("places");
    QTest::newRow("xcb") << "xcb" << true;
    QTest::newRow("offscreen") << "offscreen" << true;
    QTest::newRow("wayland") << "wayland" << false;
    QTest::newRow("wayland-egl") << "wayland-egl" << false;
    QTest::newRow("Wayland") << "Wayland" << false;
}

void PlatformChoiceTest::placement() {
    QFETCH(QString, platform);
    QFETCH(bool, places);
    QCOMPARE(uc::platform::PlatformPlacesWindows(platform), places);
}

// Only a QCoreApplication is made: these checks run on the environment and on names, and none
// needs a window system.
QTEST_GUILESS_MAIN(PlatformChoiceTest)
#include "test_platform_choice.moc"

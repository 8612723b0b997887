// The window as a native Wayland client (run by run_under_weston.sh inside a headless
// compositor; anywhere else it skips): a window there cannot read its place, so closing
// it leaves the stored position exactly as it was, also when none was stored.

#include "platform/WindowPlacement.h"
#include "prefs/Preferences.h"
#include "support/ModalGuard.h"
#include "support/RecordingMessageBoxes.h"
#include "support/TemporaryStore.h"
#include "ui/main/frmMain.h"

#include <QGuiApplication>
#include <QTest>

using namespace uc;

class WaylandSessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void storedPositionStays_data();
    void storedPositionStays();
};

void WaylandSessionTest::initTestCase() {
    if (!QGuiApplication::platformName().startsWith(u"wayland")) {
        QSKIP("not a Wayland session");
    }
    QVERIFY(!platform::WindowPlacementWorks());
}

void WaylandSessionTest::storedPositionStays_data() {
    QTest::addColumn<std::optional<QString>>("left");
    QTest::addColumn<std::optional<QString>>("top");
    // Applied as 0, 0; writing it back would store what was never there.
    QTest::newRow("no position stored") << std::optional<QString>() << std::optional<QString>();
    // Not a whole number of pixels: a round trip through the window would change it.
    QTest::newRow("position stored")
        << std::optional<QString>(u"4537"_qs) << std::optional<QString>(u"3011"_qs);
}

void WaylandSessionTest::storedPositionStays() {
    QFETCH(std::optional<QString>, left);
    QFETCH(std::optional<QString>, top);
    test::TemporaryStore store;
    test::ModalGuard guard;
    test::RecordingMessageBoxes boxes;
    prefs::WritePreference(prefs::kSavePositionOnScreen, u"1"_qs);
    if (left) {
        prefs::WritePreference(prefs::kMainLeft, *left);
        prefs::WritePreference(prefs::kMainTop, *top);
    }
    {
        ui::frmMain window(boxes, [] {});
        QCOMPARE(window.Load(), std::nullopt);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.close();
    }
    QCOMPARE(prefs::ReadPreference(prefs::kMainLeft), left);
    QCOMPARE(prefs::ReadPreference(prefs::kMainTop), top);
    QVERIFY(guard.seen.isEmpty());
    QCOMPARE(boxes.boxes.size(), 0);
}

QTEST_MAIN(WaylandSessionTest)
#include "test_wayland_session.moc"

// The program's start on Windows: the window converts with the user's number format and
// stores its place in the registry when it closes; a second copy is refused while the
// user allows only one. Runs on the real HKEY_CURRENT_USER of the test's Wine prefix, so
// that the registry tool can be held against it afterwards.
#include "app/SingleCopyLock.h"
#include "app/modMain.h"
#include "convert/Catalog.h"
#include "prefs/Preferences.h"
#include "prefs/Registry.h"
#include "support/Controls.h"
#include "support/RecordingMessageBoxes.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace uc;

namespace {

void ClearStoredValues() {
    const QString key = QString::fromUtf16(prefs::kPreferencesKeyPath);
    for (const char16_t* name :
         {prefs::kTopMost, prefs::kSavePositionOnScreen, prefs::kRunManyCopies, prefs::kRoundResult,
          prefs::kMainLeft, prefs::kMainTop}) {
        prefs::DeleteNamedValue(prefs::RootKey::CurrentUser, key, QString::fromUtf16(name));
    }
}

QRadioButton* UnitButton(const QWidget* window, const char* list, QStringView unit) {
    const convert::Category* length = convert::FindCategory(u"mtLenght");
    const int row = length->findUnit(unit);
    if (row < 0) {
        qFatal("no unit %s", qPrintable(unit.toString()));
    }
    return test::Control<QRadioButton>(
        window,
        QStringLiteral("opt%1%2").arg(QLatin1String(list)).arg(row + 1, 2, 10, QLatin1Char('0')));
}

} // namespace

class WindowWinTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ClearStoredValues(); }

    void secondCopyRefused();
    void convertsAndStoresItsPlace();
};

void WindowWinTest::secondCopyRefused() {
    const app::SingleCopyLock running;
    prefs::WritePreference(prefs::kRunManyCopies, u"0"_qs);
    test::RecordingMessageBoxes boxes;
    QVERIFY(app::Main(boxes) == nullptr);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes[0].icon, platform::MessageIcon::Information);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void WindowWinTest::convertsAndStoresItsPlace() {
    prefs::WritePreference(prefs::kSavePositionOnScreen, u"1"_qs);
    test::RecordingMessageBoxes boxes;
    std::unique_ptr<app::RunningProgram> program = app::Main(boxes);
    QVERIFY(program != nullptr);
    ui::frmMain* window = program->window.get();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(boxes.boxes.size(), 0);

    QRadioButton* from = UnitButton(window, "From", u"Метр");
    QRadioButton* to = UnitButton(window, "To", u"Дюйм");
    QTest::mouseClick(from, Qt::LeftButton, {}, QPoint(7, from->height() / 2));
    QTest::mouseClick(to, Qt::LeftButton, {}, QPoint(7, to->height() / 2));
    QLineEdit* quantity = test::Control<QLineEdit>(window, u"txtFrom"_qs);
    quantity->selectAll(); // typing replaces what the box holds
    QTest::keyClicks(quantity, u"1"_qs);
    QCOMPARE(quantity->text(), u"1"_qs);
    // The user's locale gives the decimal separator: the Russian one here.
    QCOMPARE(test::Control<QLineEdit>(window, u"txtTo"_qs)->text(), u"39,3701"_qs);

    window->move(window->pos() + QPoint(30, 20));
    QTest::qWait(200); // the system moves the window through its messages
    const QPoint place = window->pos();
    window->close();
    QVERIFY(!window->isVisible());
    QCOMPARE(prefs::ReadPreference(prefs::kMainLeft), QString::number(place.x() * 15));
    QCOMPARE(prefs::ReadPreference(prefs::kMainTop), QString::number(place.y() * 15));
}

QTEST_MAIN(WindowWinTest)
#include "test_window_win.moc"

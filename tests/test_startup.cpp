// Starting the program in-process: the load sequence against what is stored, the close
// sequence, the error box after an unreadable stored value, and a refused copy.

#include "app/modMain.h"
#include "convert/Catalog.h"
#include "convert/NumberText.h"
#include "prefs/Preferences.h"
#include "support/ModalGuard.h"
#include "support/RecordingMessageBoxes.h"
#include "support/StoreFile.h"
#include "support/TemporaryStore.h"
#include "ui/main/frmMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

using namespace uc;
using test::Store;
using test::Stored;

namespace {

template <typename T> T* Child(QWidget* window, const QString& name) {
    T* child = window->findChild<T*>(name);
    if (child == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return child;
}

QString Slot(const char* list, int slot) {
    return QStringLiteral("opt%1%2").arg(QLatin1String(list)).arg(slot, 2, 10, QLatin1Char('0'));
}

int TopInTwips(QWidget* widget) {
    return widget->y() * 15;
}

bool Centred(const QWidget& window) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return qAbs(window.x() - (screen.width() - window.width()) / 2) <= 1 &&
           qAbs(window.y() - (screen.height() - window.height()) / 2) <= 1;
}

// Another running copy, as far as the single-copy test can tell: the lock held as a
// running copy holds it.
class RunningCopy {
public:
    RunningCopy() { lock_.HoldShared(); }

private:
    app::SingleCopyLock lock_;
};

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void init() { store_.emplace(); }
    void cleanup() {
        QVERIFY2(guard_.seen.isEmpty(), qPrintable(guard_.seen.join(u", ")));
        store_.reset();
    }

    void firstRun();
    void topMost_data();
    void topMost();
    void position_data();
    void position();
    void closeSavesPositionAsStored_data();
    void closeSavesPositionAsStored();
    void unreadableValue_data();
    void unreadableValue();
    void versionCaption();
    void secondCopy_data();
    void secondCopy();

private:
    std::optional<test::TemporaryStore> store_;
    test::ModalGuard guard_;
};

void StartupTest::firstRun() {
    test::RecordingMessageBoxes boxes;
    const auto program = app::Main(boxes);
    QVERIFY(program);
    ui::frmMain* window = program->window.get();

    QVERIFY(boxes.boxes.isEmpty());
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), u"Quillmore Unit Converter 3.5"_qs);
    QCOMPARE(window->size(), QSize(617, 457));
    for (const char* box :
         {"chkTopMost", "chkSavePositionOnScreen", "chkRunManyCopies", "chkRoundResult"}) {
        QCOMPARE(Child<QCheckBox>(window, QLatin1String(box))->checkState(), Qt::Unchecked);
    }
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(Centred(*window));
    QCOMPARE(Child<QLabel>(window, u"lblVersion"_qs)->text(), u"v.3.5.1 build 205."_qs);

    QCOMPARE(window->currentCategory(), u"mtLenght"_qs);
    const convert::Category* length = convert::MenuOrder()[0];
    for (int slot = 1; slot <= 20; ++slot) {
        for (const char* list : {"From", "To"}) {
            auto* button = Child<QRadioButton>(window, Slot(list, slot));
            QCOMPARE(button->text(), length->unitName(slot - 1).toString());
            QVERIFY(!button->isChecked());
        }
    }
    QVERIFY(window->fromUnit().isEmpty());
    QVERIFY(window->toUnit().isEmpty());
    QCOMPARE(Child<QLineEdit>(window, u"txtFrom"_qs)->text(), u"1"_qs);
    QCOMPARE(Child<QLineEdit>(window, u"txtTo"_qs)->text(), QString());

    auto* selected = Child<QWidget>(window, u"imgMenuItemSelect"_qs);
    QVERIFY(selected->isVisible());
    QCOMPARE(TopInTwips(selected), 1260);
    QVERIFY(!Child<QWidget>(window, u"imgMenuItemHover"_qs)->isVisible());
    QVERIFY(Child<QWidget>(window, u"picConvert"_qs)->isVisible());
    QVERIFY(!Child<QWidget>(window, u"picProgramSettings"_qs)->isVisible());

    // Loading stores nothing.
    QCOMPARE(test::StoreSnapshot(), std::nullopt);
}

void StartupTest::topMost_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("topMost");
    QTest::addColumn<Qt::CheckState>("box");
    QTest::newRow("1") << u"1"_qs << true << Qt::Checked;
    QTest::newRow("0") << u"0"_qs << false << Qt::Unchecked;
    QTest::newRow("2 shows the box greyed") << u"2"_qs << false << Qt::PartiallyChecked;
    QTest::newRow("blank before 1 is a 1 only for the box") << u" 1"_qs << false << Qt::Checked;
}

void StartupTest::topMost() {
    QFETCH(QString, stored);
    QFETCH(bool, topMost);
    QFETCH(Qt::CheckState, box);
    Store({{prefs::kTopMost, stored}});
    test::RecordingMessageBoxes boxes;
    const auto program = app::Main(boxes);
    QVERIFY(boxes.boxes.isEmpty());
    QCOMPARE(program->window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), topMost);
    QCOMPARE(Child<QCheckBox>(program->window.get(), u"chkTopMost"_qs)->checkState(), box);
}

void StartupTest::position_data() {
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("saved") << Stored{{prefs::kSavePositionOnScreen, u"1"_qs},
                                     {prefs::kMainLeft, u"4530"_qs},
                                     {prefs::kMainTop, u"3000"_qs}}
                           << false << QPoint(302, 200);
    QTest::newRow("saved off the screen, applied as stored")
        << Stored{{prefs::kSavePositionOnScreen, u"1"_qs},
                  {prefs::kMainLeft, u"-1500"_qs},
                  {prefs::kMainTop, u"150"_qs}}
        << false << QPoint(-100, 10);
    QTest::newRow("no position stored: top left corner")
        << Stored{{prefs::kSavePositionOnScreen, u"1"_qs}} << false << QPoint(0, 0);
    QTest::newRow("not asked to save: centred") << Stored{{prefs::kSavePositionOnScreen, u"0"_qs},
                                                          {prefs::kMainLeft, u"4530"_qs},
                                                          {prefs::kMainTop, u"3000"_qs}}
                                                << true << QPoint();
}

void StartupTest::position() {
    QFETCH(Stored, stored);
    QFETCH(bool, centred);
    QFETCH(QPoint, place);
    Store(stored);
    test::RecordingMessageBoxes boxes;
    const auto program = app::Main(boxes);
    QVERIFY(boxes.boxes.isEmpty());
    if (centred) {
        QVERIFY(Centred(*program->window));
    } else {
        QCOMPARE(program->window->pos(), place);
    }
}

void StartupTest::closeSavesPositionAsStored_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("saved");
    QTest::newRow("stored 1, box unticked on screen") << u"1"_qs << true;
    QTest::newRow("stored 0, box ticked on screen") << u"0"_qs << false;
    QTest::newRow("nothing stored, box ticked on screen") << QString() << false;
}

void StartupTest::closeSavesPositionAsStored() {
    QFETCH(QString, stored);
    QFETCH(bool, saved);
    if (!stored.isNull()) {
        Store({{prefs::kSavePositionOnScreen, stored}});
    }
    test::RecordingMessageBoxes boxes;
    int exitRoutineRuns = 0;
    auto window = std::make_unique<ui::frmMain>(boxes, [&] { ++exitRoutineRuns; });
    QCOMPARE(window->Load(), std::nullopt);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // The box says the opposite of the store, unconfirmed.
    window->OpenSettingsPanel();
    auto* box = Child<QCheckBox>(window.get(), u"chkSavePositionOnScreen"_qs);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(box->isChecked(), !saved);

    window->move(150, 90);
    QVERIFY(window->close());
    QCOMPARE(exitRoutineRuns, 1);
    if (saved) {
        QCOMPARE(prefs::ReadPreference(prefs::kMainLeft), u"2250"_qs);
        QCOMPARE(prefs::ReadPreference(prefs::kMainTop), u"1350"_qs);
    } else {
        QCOMPARE(prefs::ReadPreference(prefs::kMainLeft), std::nullopt);
        QCOMPARE(prefs::ReadPreference(prefs::kMainTop), std::nullopt);
    }
    window.reset();
    QCOMPARE(exitRoutineRuns, 2);
}

void StartupTest::unreadableValue_data() {
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("untickedBox");
    QTest::addColumn<QPoint>("place");
    const QString mismatch = u"Произошла ошибка № 13\r\nНесоответствие типов"_qs;
    const Stored readable = {
        {prefs::kTopMost, u"1"_qs},       {prefs::kSavePositionOnScreen, u"1"_qs},
        {prefs::kRunManyCopies, u"1"_qs}, {prefs::kRoundResult, u"1"_qs},
        {prefs::kMainLeft, u"4530"_qs},   {prefs::kMainTop, u"3000"_qs}};
    auto with = [&](const char16_t* name, const QString& text) {
        Stored stored = readable;
        stored.append({name, text});
        return stored;
    };
    QTest::newRow("TopMost x") << with(prefs::kTopMost, u"x"_qs) << mismatch << u"chkTopMost"_qs
                               << QPoint(302, 200);
    QTest::newRow("TopMost empty")
        << with(prefs::kTopMost, u""_qs) << mismatch << u"chkTopMost"_qs << QPoint(302, 200);
    QTest::newRow("RoundResult x") << with(prefs::kRoundResult, u"x"_qs) << mismatch
                                   << u"chkRoundResult"_qs << QPoint(302, 200);
    QTest::newRow("RunManyCopies 5 is no state of a box")
        << with(prefs::kRunManyCopies, u"5"_qs)
        << u"Произошла ошибка № 380\r\nНедопустимое значение свойства"_qs << u"chkRunManyCopies"_qs
        << QPoint(302, 200);
    QTest::newRow("MainLeft abc") << with(prefs::kMainLeft, u"abc"_qs) << mismatch << QString()
                                  << QPoint(0, 200);
}

void StartupTest::unreadableValue() {
    QFETCH(Stored, stored);
    QFETCH(QString, boxText);
    QFETCH(QString, untickedBox);
    QFETCH(QPoint, place);
    Store(stored);
    const std::optional<QByteArray> before = test::StoreSnapshot();

    test::RecordingMessageBoxes boxes;
    const auto program = app::Main(boxes);
    QVERIFY(program);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes[0].icon, MessageIcon::Error);
    QCOMPARE(boxes.boxes[0].text, boxText);

    // The window opened anyway, with the unreadable value taken as not stored and the
    // others applied.
    ui::frmMain* window = program->window.get();
    QVERIFY(window->isVisible());
    QCOMPARE(window->pos(), place);
    for (const char* name :
         {"chkTopMost", "chkSavePositionOnScreen", "chkRunManyCopies", "chkRoundResult"}) {
        auto* box = Child<QCheckBox>(window, QLatin1String(name));
        QCOMPARE(box->checkState(), box->objectName() == untickedBox ? Qt::Unchecked : Qt::Checked);
    }
    QCOMPARE(test::StoreSnapshot(), before);

    // And it converts.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (auto* button : {Child<QRadioButton>(window, Slot("From", 1)),
                         Child<QRadioButton>(window, Slot("To", 2))}) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
    }
    QTest::keyClick(Child<QLineEdit>(window, u"txtFrom"_qs), Qt::Key_2);
    QCOMPARE(Child<QLineEdit>(window, u"txtTo"_qs)->text(), u"12000"_qs);
    QCOMPARE(boxes.boxes.size(), 1);
}

void StartupTest::versionCaption() {
    QCOMPARE(ui::frmMain::VersionCaption(3, 5, 205), u"v.3.5.1 build 205."_qs);
    // The third number is always 1, whatever the program's.
    QCOMPARE(ui::frmMain::VersionCaption(12, 0, 7), u"v.12.0.1 build 7."_qs);
}

void StartupTest::secondCopy_data() {
    QTest::addColumn<QString>("runManyCopies");
    QTest::addColumn<bool>("refused");
    QTest::newRow("0") << u"0"_qs << true;
    QTest::newRow("1") << u"1"_qs << false;
    QTest::newRow("not stored") << QString() << false;
    QTest::newRow("0 with a blank") << u" 0"_qs << false;
}

void StartupTest::secondCopy() {
    QFETCH(QString, runManyCopies);
    QFETCH(bool, refused);
    if (!runManyCopies.isNull()) {
        Store({{prefs::kRunManyCopies, runManyCopies}});
    }
    const std::optional<QByteArray> before = test::StoreSnapshot();
    const RunningCopy other;
    test::RecordingMessageBoxes boxes;
    const auto program = app::Main(boxes);
    if (refused) {
        QVERIFY(!program);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].icon, MessageIcon::Information);
        QCOMPARE(boxes.boxes[0].text,
                 u"Программа уже запущена! Чтобы запустить программу несколько раз, включите "
                 u"опцию <Разрешить запуск нескольких копий программы> в диалоговом окне "
                 u"Параметры программы."_qs);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    } else {
        QVERIFY(program);
        QVERIFY(boxes.boxes.isEmpty());
    }
    QCOMPARE(test::StoreSnapshot(), before);
}

QTEST_MAIN(StartupTest)
#include "test_startup.moc"

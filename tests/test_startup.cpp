// Starting the program in-process: the load sequence against what is stored, the close
// sequence, the error box after an unreadable stored value, a refused copy, and how
// often the start reads the store.

#include "app/FontConfigWarmUp.h"
#include "app/modMain.h"
#include "convert/Catalog.h"
#include "convert/NumberText.h"
#include "prefs/Preferences.h"
#include "stored/StoredRounding.h"
#include "support/ModalGuard.h"
#include "support/RecordingMessageBoxes.h"
#include "support/StoreFile.h"
#include "support/StoreFixture.h"
#include "support/TemporaryStore.h"
#include "ui/main/FontFamilies.h"
#include "ui/main/StoredValues.h"
#include "ui/main/frmMain.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

using namespace uc;
using test::Store;
using test::Stored;

namespace {

// Looks the control up by object name among all descendants of `window`. A missing name stops the
// whole run through qFatal, so a renamed control fails loudly instead of returning null into a
// later call.
template <typename T> T* Child(QWidget* window, const QString& name) {
    T* child = window->findChild<T*>(name);
    if (child == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return child;
}

// Builds an option-button name from a list and a two-digit, zero-padded slot: ("From", 3) gives
// "optFrom03" and ("To", 12) gives "optTo12".
QString Slot(const char* list, int slot) {
    return QStringLiteral("opt%1%2").arg(QLatin1String(list)).arg(slot, 2, 10, QLatin1Char('0'));
}

// Converts the widget's top from pixels at 15 per pixel. A top of 84 pixels gives the 1260 that
// firstRun expects, and the same factor turns a stored 4530 into 302 pixels elsewhere.
int TopInTwips(QWidget* widget) {
    return widget->y() * 15;
}

// Compares against the primary screen's full geometry. One pixel of slack covers the integer
// halving of an odd difference between the screen and window sizes.
bool Centred(const QWidget& window) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return qAbs(window.x() - (screen.width() - window.width()) / 2) <= 1 &&
           qAbs(window.y() - (screen.height() - window.height()) / 2) <= 1;
}

// Another running copy, as far as the single-copy test can tell: the lock held as a
// running copy holds it.
class RunningCopy {
public:
    // The lock is held shared for as long as this object lives. Tests declare it in the scope
    // where the second start must see another copy.
    RunningCopy() { lock_.HoldShared(); }

private:
    // Exists only to hold the lock; nothing reads it.
    app::SingleCopyLock lock_;
};

// Counts the opens of the store file from its creation on. The closes are watched too:
// inotify merges an event with an identical one still queued, and an open then follows a
// close.
class StoreOpens {
public:
    // The watch is placed on the store file's path, so the file must already exist when this is
    // constructed. The non-blocking descriptor lets Count drain the queue without waiting.
    StoreOpens() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd_, QFile::encodeName(prefs::StoreFilePath()).constData(),
                          IN_OPEN | IN_CLOSE);
    }
    // Closing the inotify descriptor also drops its watch.
    ~StoreOpens() { ::close(fd_); }

    // Reads every queued event until read() returns no more data, and adds one for each event that
    // has IN_OPEN. The total builds up across calls, so a second call returns the opens since
    // construction, not since the last call.
    int Count() {
        // Aligned for inotify_event so that the cast below reads a properly aligned header.
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while ((length = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<inotify_event*>(at);
                count_ += (event->mask & IN_OPEN) != 0 ? 1 : 0;
                // Each record is a fixed header followed by `len` name bytes, so the next record
                // starts after both.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count_;
    }

private:
    int fd_;
    int count_ = 0;
};

// `text` drawn in `font`, black on white.
QImage Drawn(const QFont& font, const QString& text) {
    // A fixed 400×24 white canvas with the baseline at 18 pixels. Two fonts that resolve alike
    // produce images that compare equal pixel for pixel.
    QImage image(400, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(2, 18, text);
    return image;
}

// Creates the store directory first, since the file can be the first thing written there. A failed
// open ends the calling test through QVERIFY.
void WriteStoreFile(const QByteArray& bytes) {
    QDir().mkpath(prefs::StoreDirectory());
    QFile file(prefs::StoreFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// QtTest runs init before and cleanup after each test function, so every test starts from the
// fixture's store rather than the previous test's.
class StartupTest : public QObject, public test::StoreFixture {
    Q_OBJECT

private slots:
    void init() { openStoreFixture(); }
    void cleanup() { closeStoreFixture(); }

    void firstRun();
    void firstOkChangesNothing();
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
    void storeReadOncePerStart();
    void snapshotReadsAsTheStore_data();
    void snapshotReadsAsTheStore();
    void standInFamiliesDrawAlike_data();
    void standInFamiliesDrawAlike();
    void windowAsksForTheStandIns();
    void iconFollowsTheFirstPaint();
};

// Nothing is stored, so every value the window shows here is the program's own default.
void StartupTest::firstRun() {
    test::RecordingMessageBoxes boxes;
    const auto program = app::Main(boxes);
    QVERIFY(program);
    ui::frmMain* window = program->window.get();

    QVERIFY(boxes.boxes.isEmpty());
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), u"Quillmore Unit Converter 3.5"_qs);
    QCOMPARE(window->size(), QSize(617, 457));
    // Each box shows what the program does while nothing is stored: not on top, no
    // position saved, several copies allowed, results rounded.
    const std::pair<const char*, Qt::CheckState> shown[] = {
        {"chkTopMost", Qt::Unchecked},
        {"chkSavePositionOnScreen", Qt::Unchecked},
        {"chkRunManyCopies", Qt::Checked},
        {"chkRoundResult", Qt::Checked}};
    for (const auto& [box, state] : shown) {
        QCOMPARE(Child<QCheckBox>(window, QLatin1String(box))->checkState(), state);
    }
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(Centred(*window));
    QCOMPARE(Child<QLabel>(window, u"lblVersion"_qs)->text(), u"v.3.5.1 build 205."_qs);

    // The category keeps its misspelled name as it stands; it is the first entry of MenuOrder,
    // whose unit names label all twenty slots of both lists.
    QCOMPARE(window->currentCategory(), u"mtLenght"_qs);
    const convert::Category* length = convert::MenuOrder()[0];
    for (int slot = 1; slot <= 20; ++slot) {
        for (const char* list : {"From", "To"}) {
            auto* button = Child<QRadioButton>(window, Slot(list, slot));
            QCOMPARE(button->text(), length->unitName(slot - 1).toString());
            QVERIFY(!button->isChecked());
        }
    }
    // No unit is chosen on a first run, so there is nothing to convert and txtTo stays empty while
    // txtFrom holds 1.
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

// The inner block destroys the first program before the store is checked and the second start
// runs, so the close sequence has already written whatever it writes.
void StartupTest::firstOkChangesNothing() {
    // "Ok" on the untouched panel of a first run: rounding stays on and a second copy
    // may still start.
    {
        test::RecordingMessageBoxes boxes;
        const auto program = app::Main(boxes);
        QVERIFY(program);
        program->window->OpenSettingsPanel();
        QTest::mouseClick(Child<QWidget>(program->window.get(), u"cmdOk"_qs), Qt::LeftButton);
        QVERIFY(!Child<QWidget>(program->window.get(), u"picProgramSettings"_qs)->isVisible());
    }
    // Ok on an untouched panel leaves rounding on.
    QVERIFY(stored::StoredRounding().RoundResults());
    // With another copy running, the second start succeeds only because Ok did not store a refusal
    // of several copies.
    const RunningCopy other;
    test::RecordingMessageBoxes boxes;
    QVERIFY(app::Main(boxes));
    QVERIFY(boxes.boxes.isEmpty());
}

void StartupTest::topMost_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("topMost");
    QTest::addColumn<Qt::CheckState>("box");
    // Only the exact text "1" puts the window on top. "2" and " 1" still show a box state, greyed
    // or ticked, without setting the on-top flag.
    QTest::newRow("1") << u"1"_qs << true << Qt::Checked;
    QTest::newRow("0") << u"0"_qs << false << Qt::Unchecked;
    QTest::newRow("2 shows the box greyed") << u"2"_qs << false << Qt::PartiallyChecked;
    QTest::newRow("blank before 1 is a 1 only for the box") << u" 1"_qs << false << Qt::Checked;
}

void StartupTest::topMost() {
    QFETCH(QString, stored);
    QFETCH(bool, topMost);
    QFETCH(Qt::CheckState, box);
    // Written before Main, so the load sequence sees it.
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
    // Twips to pixels at 15 per pixel: 4530/15 = 302 and 3000/15 = 200.
    QTest::newRow("saved") << Stored{{prefs::kSavePositionOnScreen, u"1"_qs},
                                     {prefs::kMainLeft, u"4530"_qs},
                                     {prefs::kMainTop, u"3000"_qs}}
                           << false << QPoint(302, 200);
    // -1500/15 = -100 and 150/15 = 10. The position is not clamped to the screen.
    QTest::newRow("saved off the screen, applied as stored")
        << Stored{{prefs::kSavePositionOnScreen, u"1"_qs},
                  {prefs::kMainLeft, u"-1500"_qs},
                  {prefs::kMainTop, u"150"_qs}}
        << false << QPoint(-100, 10);
    // Saving is on but no coordinates are stored, so both default to 0.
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
    // Whether the close saves the position follows what was stored at load, not the box as clicked
    // on screen.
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
    // Built directly instead of through Main so the exit routine can be counted. A nullopt from
    // Load means the load met no error.
    auto window = std::make_unique<ui::frmMain>(boxes, [&] { ++exitRoutineRuns; });
    QCOMPARE(window->Load(), std::nullopt);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // The box says the opposite of the store, unconfirmed.
    window->OpenSettingsPanel();
    auto* box = Child<QCheckBox>(window.get(), u"chkSavePositionOnScreen"_qs);
    // Clicked six pixels from the left edge, over the box itself, so that the click toggles it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(box->isChecked(), !saved);

    // Saved as 150×15 = 2250 and 90×15 = 1350 when saving applies.
    window->move(150, 90);
    QVERIFY(window->close());
    // The exit routine runs once on close and again when the window is destroyed, giving two runs
    // in all.
    QCOMPARE(exitRoutineRuns, 1);
    if (saved) {
        QCOMPARE(prefs::ReadPreference(prefs::kMainLeft), u"2250"_qs);
        QCOMPARE(prefs::ReadPreference(prefs::kMainTop), u"1350"_qs);
    } else {
        QCOMPARE(prefs::ReadPreference(prefs::kMainLeft), std::nullopt);
        QCOMPARE(prefs::ReadPreference(prefs::kMainTop), std::nullopt);
    }
    window.reset();
    // The second run comes from the destructor, not from close.
    QCOMPARE(exitRoutineRuns, 2);
}

void StartupTest::unreadableValue_data() {
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("box"); // shows what the program does without the value
    QTest::addColumn<Qt::CheckState>("shown");
    QTest::addColumn<QPoint>("place");
    // The exact text of the error box shown for each unreadable row except the out-of-range one.
    const QString mismatch = u"Произошла ошибка № 13\r\nНесоответствие типов"_qs;
    const Stored readable = {
        {prefs::kTopMost, u"1"_qs},       {prefs::kSavePositionOnScreen, u"1"_qs},
        {prefs::kRunManyCopies, u"1"_qs}, {prefs::kRoundResult, u"1"_qs},
        {prefs::kMainLeft, u"4530"_qs},   {prefs::kMainTop, u"3000"_qs}};
    // Appends the bad value after a fully readable set, so the name occurs twice; each row expects
    // the appended text to be the one met at start.
    auto with = [&](const char16_t* name, const QString& text) {
        Stored stored = readable;
        stored.append({name, text});
        return stored;
    };
    QTest::newRow("TopMost x") << with(prefs::kTopMost, u"x"_qs) << mismatch << u"chkTopMost"_qs
                               << Qt::Unchecked << QPoint(302, 200);
    QTest::newRow("TopMost empty") << with(prefs::kTopMost, u""_qs) << mismatch << u"chkTopMost"_qs
                                   << Qt::Unchecked << QPoint(302, 200);
    // Anything but "0" rounds, and the box says so.
    QTest::newRow("RoundResult x") << with(prefs::kRoundResult, u"x"_qs) << mismatch
                                   << u"chkRoundResult"_qs << Qt::Checked << QPoint(302, 200);
    QTest::newRow("RunManyCopies 5 is no state of a box")
        << with(prefs::kRunManyCopies, u"5"_qs)
        << u"Произошла ошибка № 380\r\nНедопустимое значение свойства"_qs << u"chkRunManyCopies"_qs
        << Qt::Checked << QPoint(302, 200);
    // Only the unreadable coordinate falls back to 0: x becomes 0 while y keeps 3000/15 = 200. The
    // empty box name matches no check box, so all four show ticked.
    QTest::newRow("MainLeft abc") << with(prefs::kMainLeft, u"abc"_qs) << mismatch << QString()
                                  << Qt::Checked << QPoint(0, 200);
}

void StartupTest::unreadableValue() {
    QFETCH(Stored, stored);
    QFETCH(QString, boxText);
    QFETCH(QString, box);
    QFETCH(Qt::CheckState, shown);
    QFETCH(QPoint, place);
    Store(stored);
    // Taken before the start so that the comparison below shows the error path wrote nothing.
    const std::optional<QByteArray> before = test::StoreSnapshot();

    test::RecordingMessageBoxes boxes;
    const auto program = app::Main(boxes);
    QVERIFY(program);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes[0].icon, platform::MessageIcon::Error);
    QCOMPARE(boxes.boxes[0].text, boxText);

    // The window opened anyway, with the unreadable value taken as not stored and the
    // others applied.
    ui::frmMain* window = program->window.get();
    QVERIFY(window->isVisible());
    QCOMPARE(window->pos(), place);
    for (const char* name :
         {"chkTopMost", "chkSavePositionOnScreen", "chkRunManyCopies", "chkRoundResult"}) {
        auto* check = Child<QCheckBox>(window, QLatin1String(name));
        // In the readable set every box stores "1", so each box except the row's named one shows
        // ticked.
        QCOMPARE(check->checkState(), check->objectName() == box ? shown : Qt::Checked);
    }
    QCOMPARE(test::StoreSnapshot(), before);

    // And it converts.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The first From slot and the second To slot. Clicks land seven pixels in, on the button's
    // indicator.
    for (auto* button : {Child<QRadioButton>(window, Slot("From", 1)),
                         Child<QRadioButton>(window, Slot("To", 2))}) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
    }
    // Types into txtFrom at its cursor; the result shows conversion works after the error, and no
    // further box appears.
    QTest::keyClick(Child<QLineEdit>(window, u"txtFrom"_qs), Qt::Key_2);
    QCOMPARE(Child<QLineEdit>(window, u"txtTo"_qs)->text(), u"12000"_qs);
    QCOMPARE(boxes.boxes.size(), 1);
}

void StartupTest::versionCaption() {
    // The caption takes major, minor and build, with the fixed middle "1" between minor and build.
    QCOMPARE(ui::frmMain::VersionCaption(3, 5, 205), u"v.3.5.1 build 205."_qs);
    // The third number is always 1, whatever the program's.
    QCOMPARE(ui::frmMain::VersionCaption(12, 0, 7), u"v.12.0.1 build 7."_qs);
}

void StartupTest::secondCopy_data() {
    QTest::addColumn<QString>("runManyCopies");
    QTest::addColumn<bool>("refused");
    // Only the exact text "0" refuses a second copy. A value that is not stored, or " 0" with a
    // leading blank, lets it start.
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
        QCOMPARE(boxes.boxes[0].icon, platform::MessageIcon::Information);
        QCOMPARE(boxes.boxes[0].text,
                 u"Программа уже запущена! Чтобы запустить программу несколько раз, включите "
                 u"опцию <Разрешить запуск нескольких копий программы> в диалоговом окне "
                 u"Параметры программы."_qs);
        // A refused start leaves no window behind.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    } else {
        QVERIFY(program);
        QVERIFY(boxes.boxes.isEmpty());
    }
    // Neither a refusal nor a normal start changes the store.
    QCOMPARE(test::StoreSnapshot(), before);
}

void StartupTest::storeReadOncePerStart() {
    Store({{prefs::kTopMost, u"0"_qs},
           {prefs::kSavePositionOnScreen, u"1"_qs},
           {prefs::kRunManyCopies, u"1"_qs},
           {prefs::kRoundResult, u"1"_qs},
           {prefs::kMainLeft, u"4530"_qs},
           {prefs::kMainTop, u"3000"_qs}});
    // Created after Store so that the file exists when the watch is placed on its path.
    StoreOpens opens;
    test::RecordingMessageBoxes boxes;
    const auto program = app::Main(boxes);
    QVERIFY(program);
    // One read for the single-copy rule, one for the whole load sequence.
    QCOMPARE(opens.Count(), 2);
    QCOMPARE(program->window->pos(), QPoint(302, 200));
}

void StartupTest::snapshotReadsAsTheStore_data() {
    QTest::addColumn<QByteArray>("file");
    // The key line the program reads its preferences from; every row but two is built on it.
    const QByteArray header = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmore Ostrand\\"
                              "Unit Converter 3.5\\Preferences]\n";
    // No file at all: both readers must report every name as not stored.
    QTest::newRow("no store") << QByteArray();
    QTest::newRow("all six") << header + "\"TopMost\"=\"1\"\n\"SavePositionOnScreen\"=\"0\"\n"
                                         "\"RunManyCopies\"=\"1\"\n\"RoundResult\"=\"0\"\n"
                                         "\"MainLeft\"=\"4530\"\n\"MainTop\"=\"-120\"\n";
    QTest::newRow("names and key in other case")
        << QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\quillmore ostrand\\"
                      "unit converter 3.5\\preferences]\n\"topmost\"=\"1\"\n\"MAINTOP\"=\"7\"\n");
    QTest::newRow("empty text, blanks, Cyrillic")
        << header + "\"TopMost\"=\"\"\n\"RoundResult\"=\" "
                    "1\"\n\"MainTop\"=\"\xd1\x82\xd1\x80\xd0\xb8\"\n";
    QTest::newRow("Windows-1251") << header + "\"MainTop\"=\"\xf2\xf0\xe8\"\n";
    QTest::newRow("numbers and bytes are no text")
        << header + "\"TopMost\"=dword:00000001\n\"RoundResult\"=hex:31,00\n";
    QTest::newRow("text up to its NUL") << header + "\"MainLeft\"=hex(1):34,35,00,39,00\n";
    // The mark is a character of the text here, not of the file: both keep it.
    QTest::newRow("text that starts with U+FEFF") << header + "\"RunManyCopies\"=\"\xef\xbb\xbf"
                                                              "0\"\n";
    QTest::newRow("other keys only")
        << QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\"TopMost\"=\"1\"\n");
}

void StartupTest::snapshotReadsAsTheStore() {
    QFETCH(QByteArray, file);
    if (!file.isEmpty()) {
        WriteStoreFile(file);
    }
    // One read of the whole store, compared name by name with the per-value reader. Each row
    // passes only if the two agree on every one of the six names, whatever the file holds.
    const ui::StoredPreferences stored = ui::StoredPreferences::Read();
    for (const char16_t* name :
         {prefs::kTopMost, prefs::kSavePositionOnScreen, prefs::kRunManyCopies, prefs::kRoundResult,
          prefs::kMainLeft, prefs::kMainTop}) {
        QCOMPARE(stored.Value(name), prefs::ReadPreference(name));
    }
}

void StartupTest::standInFamiliesDrawAlike_data() {
    QTest::addColumn<bool>("menu");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("stretch");
    // Window text and unit lists share a pixel size; the unit lists are condensed, and the menu
    // uses a larger, typewriter-hinted font.
    QTest::newRow("window") << false << 11 << int(QFont::Unstretched);
    QTest::newRow("unit lists") << false << 11 << int(QFont::Condensed);
    QTest::newRow("menu") << true << 13 << int(QFont::Unstretched);
}

void StartupTest::standInFamiliesDrawAlike() {
    QFETCH(bool, menu);
    QFETCH(int, pixels);
    QFETCH(int, stretch);
    // Asks the font configuration for installed families; when it gives none, there is nothing to
    // compare and the row is skipped.
    const app::FontStandIns standIns = app::ReadFontConfiguration();
    const QString standIn = menu ? standIns.menu : standIns.window;
    if (standIn.isEmpty()) {
        QSKIP("no font configuration to ask");
    }
    auto font = [&](const QString& family) {
        QFont made(family);
        made.setPixelSize(pixels);
        made.setStretch(stretch);
        if (menu) {
            made.setStyleHint(QFont::TypeWriter);
        }
        return made;
    };
    const QFont named =
        font(QString::fromUtf16(menu ? ui::kMenuFontFamily : ui::kWindowFontFamily));
    const QFont installed = font(standIn);
    // The resolved family and style must match before the drawn pixels are compared.
    QCOMPARE(QFontInfo(installed).family(), QFontInfo(named).family());
    QCOMPARE(QFontInfo(installed).styleName(), QFontInfo(named).styleName());
    const QString text = u"Область величин: Сантиметр в секунду в квадрате 1,5"_qs;
    QCOMPARE(Drawn(installed, text), Drawn(named, text));
}

void StartupTest::windowAsksForTheStandIns() {
    // Set before the window is built and cleared right after, so the check below shows the window
    // kept the families it took at construction.
    ui::UseInstalledFamily(ui::kWindowFontFamily, u"Stand-in Sans"_qs);
    ui::UseInstalledFamily(ui::kMenuFontFamily, u"Stand-in Mono"_qs);
    test::RecordingMessageBoxes boxes;
    auto window = std::make_unique<ui::frmMain>(boxes, [] {});
    // An empty string drops the mapping, so FontFamily gives the name as written again.
    ui::UseInstalledFamily(ui::kWindowFontFamily, QString());
    ui::UseInstalledFamily(ui::kMenuFontFamily, QString());
    QCOMPARE(window->font().family(), u"Stand-in Sans"_qs);
    QCOMPARE(Child<QRadioButton>(window.get(), Slot("From", 1))->font().family(),
             u"Stand-in Sans"_qs);
    // The menu label takes the menu family, while the window and its option buttons take the
    // window family.
    QCOMPARE(Child<QLabel>(window.get(), u"lblMenu01"_qs)->font().family(), u"Stand-in Mono"_qs);
    // Forgotten again: the families as named.
    QCOMPARE(ui::FontFamily(ui::kWindowFontFamily), u"MS Sans Serif"_qs);
}

void StartupTest::iconFollowsTheFirstPaint() {
    test::RecordingMessageBoxes boxes;
    const auto program = app::Main(boxes);
    // Not sent to the display before the window is mapped and drawn, where it would hold
    // up the first pixels.
    QVERIFY(program->window->windowIcon().availableSizes().isEmpty());
    QVERIFY(QTest::qWaitForWindowExposed(program->window.get()));
    // QTRY_COMPARE polls the event loop until the five sizes appear or its timeout passes.
    QTRY_COMPARE(program->window->windowIcon().availableSizes().size(), 5);
}

// QTEST_MAIN creates the application object the widgets need and runs every private slot in order.
QTEST_MAIN(StartupTest)
#include "test_startup.moc"

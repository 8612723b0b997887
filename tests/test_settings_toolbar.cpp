// The settings panel and the toolbar with the real window, driven by mouse and keyboard:
// what "Ok" stores and what it leaves alone, "Отмена" and Esc, the toolbar's hover
// pictures against the background, the release before each button's action, the
// Internet resources menu and the addresses its commands hand to the desktop.

#include "prefs/Preferences.h"
#include "support/Controls.h"
#include "support/MainWindowFixture.h"
#include "support/RecordingShellOpener.h"
#include "support/StoreFile.h"
#include "ui/main/Artwork.h"
#include "ui/main/ImageArea.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <sys/inotify.h>
#include <unistd.h>

using namespace uc;
using ui::ImageArea;

namespace {

const QString kPreferenceNames[] = {u"TopMost"_qs, u"SavePositionOnScreen"_qs, u"RunManyCopies"_qs,
                                    u"RoundResult"_qs};
const char16_t* const kPreferences[] = {prefs::kTopMost, prefs::kSavePositionOnScreen,
                                        prefs::kRunManyCopies, prefs::kRoundResult};
const QString kBoxNames[] = {u"chkTopMost"_qs, u"chkSavePositionOnScreen"_qs,
                             u"chkRunManyCopies"_qs, u"chkRoundResult"_qs};
const QString kAreaNames[] = {u"imgInternetResources"_qs, u"imgSettings"_qs, u"imgAbout"_qs};
const QString kHoverArtwork[] = {u"hover-internet-resources"_qs, u"hover-settings"_qs,
                                 u"hover-about"_qs};

const QString kNotStored = u"(not stored)"_qs;

// The four preferences as stored, in the order "Ok" writes them.
QStringList StoredPreferences() {
    QStringList texts;
    for (const char16_t* name : kPreferences) {
        texts.append(prefs::ReadPreference(name).value_or(kNotStored));
    }
    return texts;
}

void StorePreferences(const QStringList& texts) {
    for (qsizetype row = 0; row < texts.size(); ++row) {
        prefs::WritePreference(kPreferences[row], texts[row]);
    }
}

// Watches for one widget to be shown and notes, at that moment, whether a toolbar area
// still shows a picture; a shown dialog is checked for its owner and closed at once.
class ShowProbe : public QObject {
public:
    ShowProbe(QString target, const ImageArea* area) : target_(std::move(target)), area_(area) {
        qApp->installEventFilter(this);
    }
    ~ShowProbe() override { qApp->removeEventFilter(this); }

    int shows = 0;
    bool pictureAtShow = false;
    QPointer<QWidget> shown;
    QWidget* dialogOwner = nullptr;
    bool dialogModal = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == target_ &&
            watched->isWidgetType()) {
            ++shows;
            pictureAtShow = !area_->picture().isNull();
            shown = static_cast<QWidget*>(watched);
            if (auto* dialog = qobject_cast<QDialog*>(watched)) {
                dialogOwner = dialog->parentWidget();
                dialogModal = dialog->windowModality() != Qt::NonModal;
                QTimer::singleShot(0, dialog, &QDialog::reject);
            }
        }
        return false;
    }

private:
    QString target_;
    const ImageArea* area_;
};

} // namespace

class SettingsToolbarTest : public QObject, protected test::MainWindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The settings panel.
    void firstOkStoresWhatTheProgramDoes();
    void okStoresWhatTheBoxesShow_data();
    void okStoresWhatTheBoxesShow();
    void leavingWithoutOkStoresNothing_data();
    void leavingWithoutOkStoresNothing();
    void okLeavesTheWindowAndTheResultAlone();
    void okIsOneRewrite();
    void savePositionConfirmedDuringTheRun_data();
    void savePositionConfirmedDuringTheRun();
    void keyboardOrderOnThePanel();
    void captionsFitOnThePanel();

    // The toolbar.
    void hoverPicturesMatchTheBackground_data();
    void hoverPicturesMatchTheBackground();
    void onlyTheButtonLightsUpOnScreen_data();
    void onlyTheButtonLightsUpOnScreen();
    void highlightFollowsThePointerAcrossTheToolbar();
    void highlightStaysUntilTheBareBackground();
    void releaseClearsTheHighlightBeforeTheAction_data();
    void releaseClearsTheHighlightBeforeTheAction();
    void resourcesMenuAtItsPlace();
    void menuCommandsHandTheirAddresses_data();
    void menuCommandsHandTheirAddresses();

private:
    template <typename T = QWidget> T* child(const QString& name) const {
        return test::Control<T>(window_.get(), name);
    }
    QCheckBox* box(int row) const { return child<QCheckBox>(kBoxNames[row]); }
    ImageArea* area(int index) const { return child<ImageArea>(kAreaNames[index]); }
    QWidget* settingsPanel() const { return child(u"picProgramSettings"_qs); }
    QWidget* converterPanel() const { return child(u"picConvert"_qs); }
    QLineEdit* result() const { return child<QLineEdit>(u"txtTo"_qs); }

    void clickArea(int index) const;
    void clickButton(const QString& name) const { QTest::mouseClick(child(name), Qt::LeftButton); }
    void tick(int row) const;
    void chooseUnit(const char* list, int slot) const;
    QImage hoverArtwork(int index, qreal ratio) const {
        return ui::LoadArtwork(kHoverArtwork[index], ratio).toImage();
    }
    int litArea() const;
};

void SettingsToolbarTest::init() {
    openFixture();
}

void SettingsToolbarTest::cleanup() {
    closeFixture(true);
}

void SettingsToolbarTest::clickArea(int index) const {
    ImageArea* target = area(index);
    const QPoint middle(target->width() / 2, target->height() / 2);
    QTest::mouseMove(target, middle);
    QTest::mouseClick(target, Qt::LeftButton, {}, middle);
}

void SettingsToolbarTest::tick(int row) const {
    QCheckBox* target = box(row);
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(6, target->height() / 2));
}

void SettingsToolbarTest::chooseUnit(const char* list, int slot) const {
    auto* button = child<QRadioButton>(
        QStringLiteral("opt%1%2").arg(QLatin1String(list)).arg(slot, 2, 10, QLatin1Char('0')));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
    QVERIFY(button->isChecked());
}

// The index of the one area that shows a picture, -1 for none, -2 for several.
int SettingsToolbarTest::litArea() const {
    int lit = -1;
    for (int index = 0; index < 3; ++index) {
        if (!area(index)->picture().isNull()) {
            lit = lit == -1 ? index : -2;
        }
    }
    return lit;
}

void SettingsToolbarTest::firstOkStoresWhatTheProgramDoes() {
    // Nothing stored: not on top, no position saved, several copies, rounded results.
    const QList<Qt::CheckState> shown{Qt::Unchecked, Qt::Unchecked, Qt::Checked, Qt::Checked};
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(box(row)->checkState(), shown[row]);
    }
    QCOMPARE(test::StoreSnapshot(), std::nullopt);

    clickArea(1);
    QVERIFY(settingsPanel()->isVisible());
    QVERIFY(!converterPanel()->isVisible());
    // The panel covers the Convert button that stands in its rectangle.
    QWidget* convert = child(u"cmdConvert"_qs);
    QVERIFY(settingsPanel()->isAncestorOf(window_->childAt(convert->geometry().center())));
    // The settings button again changes nothing.
    clickArea(1);
    QVERIFY(settingsPanel()->isVisible());
    QCOMPARE(test::StoreSnapshot(), std::nullopt);

    clickButton(u"cmdOk"_qs);
    QVERIFY(converterPanel()->isVisible());
    QVERIFY(!settingsPanel()->isVisible());
    const QStringList stored{"0", "0", "1", "1"};
    QCOMPARE(StoredPreferences(), stored);
    // The store keeps values in the order they were first written.
    const QString file = QString::fromUtf8(*test::StoreSnapshot());
    qsizetype previous = -1;
    for (int row = 0; row < 4; ++row) {
        const qsizetype at =
            file.indexOf(QStringLiteral("\"%1\"=\"%2\"").arg(kPreferenceNames[row], stored[row]));
        QVERIFY2(at > previous, qPrintable(kPreferenceNames[row]));
        previous = at;
    }
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(box(row)->checkState(), shown[row]);
    }
}

void SettingsToolbarTest::okStoresWhatTheBoxesShow_data() {
    QTest::addColumn<QStringList>("storedBeforeLoad");
    QTest::addColumn<QStringList>("storedAfterLoad");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("changed by the user")
        << QStringList{} << QStringList{} << QList<int>{0, 3} << QStringList{"1", "0", "1", "0"};
    QTest::newRow("unticked by the user") << QStringList{"1", "1", "1", "1"} << QStringList{}
                                          << QList<int>{1, 2} << QStringList{"1", "0", "0", "1"};
    // A greyed box, which only a stored "2" gives, is stored as "2" again.
    QTest::newRow("greyed kept") << QStringList{"0", "1", "2", "0"} << QStringList{} << QList<int>{}
                                 << QStringList{"0", "1", "2", "0"};
    // Clicks only tick and untick: a greyed box never comes back.
    QTest::newRow("greyed clicked three times")
        << QStringList{"0", "1", "2", "0"} << QStringList{} << QList<int>{2, 2, 2}
        << QStringList{"0", "1", "1", "0"};
    // The boxes are not filled again when the panel opens.
    QTest::newRow("loaded once") << QStringList{} << QStringList{"1", "1", "1", "1"}
                                 << QList<int>{2} << QStringList{"0", "0", "0", "1"};
}

void SettingsToolbarTest::okStoresWhatTheBoxesShow() {
    QFETCH(QStringList, storedBeforeLoad);
    QFETCH(QStringList, storedAfterLoad);
    QFETCH(QList<int>, ticked);
    QFETCH(QStringList, stored);
    StorePreferences(storedBeforeLoad);
    openWindow();
    StorePreferences(storedAfterLoad);
    clickArea(1);
    for (int row : ticked) {
        tick(row);
    }
    clickButton(u"cmdOk"_qs);
    QCOMPARE(StoredPreferences(), stored);
}

void SettingsToolbarTest::leavingWithoutOkStoresNothing_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Отмена") << false;
    QTest::newRow("Esc") << true;
}

void SettingsToolbarTest::leavingWithoutOkStoresNothing() {
    QFETCH(bool, escape);
    clickArea(1);
    tick(0);
    tick(1);
    const std::optional<QByteArray> before = test::StoreSnapshot();
    if (escape) {
        QTest::keyClick(box(1), Qt::Key_Escape);
    } else {
        clickButton(u"cmdCancel"_qs);
    }
    QVERIFY(converterPanel()->isVisible());
    QVERIFY(!settingsPanel()->isVisible());
    QCOMPARE(test::StoreSnapshot(), before);

    // Esc with the converter panel up changes nothing either.
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QVERIFY(converterPanel()->isVisible());
    QCOMPARE(test::StoreSnapshot(), before);

    // The ticks stayed on screen, and a later "Ok" stores them.
    clickArea(1);
    QCOMPARE(box(0)->checkState(), Qt::Checked);
    QCOMPARE(box(1)->checkState(), Qt::Checked);
    clickButton(u"cmdOk"_qs);
    QCOMPARE(StoredPreferences(), (QStringList{"1", "1", "1", "1"}));
}

// "Ok" stores its four values with one rewrite of the store, not four: one wait for
// the store's lock, and one file for other copies to read.
void SettingsToolbarTest::okIsOneRewrite() {
    StorePreferences({"0", "0", "0", "0"});
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(::inotify_add_watch(watch,
                                QFile::encodeName(QFileInfo(prefs::StoreFilePath()).absolutePath()),
                                IN_CREATE) >= 0);
    clickArea(1);
    tick(0);
    QStringList shown;
    for (int row = 0; row < 4; ++row) {
        shown << (box(row)->checkState() == Qt::Checked ? u"1"_qs : u"0"_qs);
    }
    clickButton(u"cmdOk"_qs);
    QCOMPARE(StoredPreferences(), shown);
    // Each rewrite makes a temporary file of its own name (a repeated event of one name
    // could be merged into one).
    int rewrites = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            rewrites += event->len > 0 && QByteArray(event->name).startsWith(".registry-tmp-");
            p += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    QCOMPARE(rewrites, 1);
}

void SettingsToolbarTest::okLeavesTheWindowAndTheResultAlone() {
    // Информация: 1 Байт in Килобайт, rounded while nothing is stored.
    QTest::mouseMove(child(u"lblMenu10"_qs), QPoint(10, 5));
    QTest::mouseClick(child(u"lblMenu10"_qs), Qt::LeftButton, {}, QPoint(10, 5));
    chooseUnit("From", 2);
    chooseUnit("To", 3);
    clickButton(u"cmdConvert"_qs);
    const QString rounded = result()->text();
    QCOMPARE(rounded, u"0"_qs + QLocale::system().decimalPoint() + u"001"_qs);

    clickArea(1);
    tick(0); // Поверх всех окон
    tick(3); // Округлять результат конвертирования, shown ticked, now unticked
    clickButton(u"cmdOk"_qs);
    QCOMPARE(StoredPreferences(), (QStringList{"1", "0", "1", "0"}));
    QVERIFY(!window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The converter panel is back as it was left, result included.
    QCOMPARE(window_->currentCategory(), u"mtInformation"_qs);
    QVERIFY(child<QRadioButton>(u"optFrom02"_qs)->isChecked());
    QVERIFY(child<QRadioButton>(u"optTo03"_qs)->isChecked());
    QCOMPARE(child<QLineEdit>(u"txtFrom"_qs)->text(), u"1"_qs);
    QCOMPARE(result()->text(), rounded);

    // The next conversion reads the new RoundResult.
    clickButton(u"cmdConvert"_qs);
    QCOMPARE(result()->text(), u"0"_qs + QLocale::system().decimalPoint() + u"0009765625"_qs);
}

void SettingsToolbarTest::savePositionConfirmedDuringTheRun_data() {
    QTest::addColumn<QString>("leaveBy");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Ok") << u"cmdOk"_qs << true;
    QTest::newRow("Отмена") << u"cmdCancel"_qs << false;
}

void SettingsToolbarTest::savePositionConfirmedDuringTheRun() {
    QFETCH(QString, leaveBy);
    QFETCH(bool, saved);
    clickArea(1);
    tick(1); // Запоминать положение на экране
    clickButton(leaveBy);
    const QPoint place = window_->pos();
    window_->close();
    if (saved) {
        QCOMPARE(prefs::ReadPreference(prefs::kMainLeft).value_or(kNotStored),
                 QString::number(place.x() * 15));
        QCOMPARE(prefs::ReadPreference(prefs::kMainTop).value_or(kNotStored),
                 QString::number(place.y() * 15));
    } else {
        QCOMPARE(prefs::ReadPreference(prefs::kMainLeft).value_or(kNotStored), kNotStored);
        QCOMPARE(prefs::ReadPreference(prefs::kMainTop).value_or(kNotStored), kNotStored);
    }
}

void SettingsToolbarTest::keyboardOrderOnThePanel() {
    clickArea(1);
    box(0)->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(order, (QStringList{kBoxNames[0], kBoxNames[1], kBoxNames[2], kBoxNames[3],
                                 u"cmdCancel"_qs, u"cmdOk"_qs}));
    // Neither button is a default button: Enter on a box presses nothing.
    QTest::keyClick(box(3), Qt::Key_Return);
    QVERIFY(settingsPanel()->isVisible());
    QCOMPARE(test::StoreSnapshot(), std::nullopt);
}

void SettingsToolbarTest::captionsFitOnThePanel() {
    for (int row = 0; row < 4; ++row) {
        QCheckBox* target = box(row);
        QVERIFY2(target->width() >= target->sizeHint().width(), qPrintable(kBoxNames[row]));
        QVERIFY(target->parentWidget()->rect().contains(target->geometry()));
    }
}

void SettingsToolbarTest::hoverPicturesMatchTheBackground_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    const QSize sizes[] = {{161, 40}, {105, 40}, {116, 40}};
    for (qreal ratio : {1.0, 2.0}) {
        for (int index = 0; index < 3; ++index) {
            QTest::addRow("%s at %gx", qPrintable(kAreaNames[index]), ratio)
                << index << sizes[index] << ratio;
        }
    }
}

// Each hover picture is its area's stretch of the background, with differences only
// where the button itself stands: not in the pixels that the next area overlaps.
void SettingsToolbarTest::hoverPicturesMatchTheBackground() {
    QFETCH(int, index);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    const QRect place = area(index)->geometry();
    QCOMPARE(place.size(), size);
    const QImage hover = hoverArtwork(index, ratio).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(hover.size(), size * ratio);
    const QImage background =
        ui::LoadArtwork(u"background"_qs, ratio).toImage().convertToFormat(QImage::Format_RGB32);
    const int ownEnd = index < 2 ? area(index + 1)->x() : window_->width();

    int differing = 0;
    for (int y = 0; y < hover.height(); ++y) {
        for (int x = 0; x < hover.width(); ++x) {
            const QPoint onBackground(qRound(place.x() * ratio) + x, y);
            if (hover.pixel(x, y) == background.pixel(onBackground)) {
                continue;
            }
            ++differing;
            QVERIFY2(onBackground.x() < qRound(ownEnd * ratio),
                     qPrintable(QStringLiteral("differs at %1,%2").arg(x).arg(y)));
        }
    }
    // The highlight is there: a lighter band and a white caption.
    QVERIFY(differing > hover.width() * hover.height() / 3);
}

void SettingsToolbarTest::onlyTheButtonLightsUpOnScreen_data() {
    QTest::addColumn<int>("index");
    for (int index = 0; index < 3; ++index) {
        QTest::newRow(qPrintable(kAreaNames[index])) << index;
    }
}

// What the window shows: lit, the button's own stretch changes and nothing else.
void SettingsToolbarTest::onlyTheButtonLightsUpOnScreen() {
    QFETCH(int, index);
    const QImage normal = window_->grab().toImage();
    QTest::mouseMove(area(index), QPoint(20, 20));
    QCOMPARE(litArea(), index);
    const QImage lit = window_->grab().toImage();
    const qreal ratio = lit.devicePixelRatio();
    const int ownEnd = index < 2 ? area(index + 1)->x() : window_->width();
    QRect changed;
    for (int y = 0; y < lit.height(); ++y) {
        for (int x = 0; x < lit.width(); ++x) {
            if (lit.pixel(x, y) != normal.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY(!changed.isEmpty());
    QVERIFY2(changed.left() >= qRound(area(index)->x() * ratio) &&
                 changed.right() < qRound(ownEnd * ratio) && changed.bottom() < 40 * ratio,
             qPrintable(QStringLiteral("changed %1,%2 %3x%4")
                            .arg(changed.x())
                            .arg(changed.y())
                            .arg(changed.width())
                            .arg(changed.height())));
}

// Along the toolbar, pixel by pixel: exactly the area under the pointer is lit, with its
// own hover picture; in the overlaps only the area on top is.
void SettingsToolbarTest::highlightFollowsThePointerAcrossTheToolbar() {
    const qreal ratio = window_->devicePixelRatioF();
    const QImage pictures[] = {hoverArtwork(0, ratio), hoverArtwork(1, ratio),
                               hoverArtwork(2, ratio)};
    // The neighbours do overlap, by two pixels and by one.
    QVERIFY(area(0)->geometry().intersects(area(1)->geometry()));
    QVERIFY(area(1)->geometry().intersects(area(2)->geometry()));

    int previous = -1;
    int moves = 0;
    for (int y : {0, 20, 39}) {
        for (int x = 200; x < window_->width(); ++x) {
            const QPoint point(x, y);
            QTest::mouseMove(window_.get(), point);
            const int under = [&] {
                for (int index = 2; index >= 0; --index) {
                    if (area(index)->geometry().contains(point)) {
                        return index;
                    }
                }
                return -1;
            }();
            QCOMPARE(window_->childAt(point) == nullptr, under == -1);
            QCOMPARE(litArea(), under);
            if (under >= 0) {
                QCOMPARE(area(under)->picture().toImage(), pictures[under]);
            }
            moves += under != previous ? 1 : 0;
            previous = under;
        }
    }
    QVERIFY(moves >= 4);
}

void SettingsToolbarTest::highlightStaysUntilTheBareBackground() {
    QTest::mouseMove(area(1), QPoint(30, 20));
    QCOMPARE(litArea(), 1);
    // Over the menu, the panels and their controls, and after the pointer leaves the
    // window, the button stays lit.
    QTest::mouseMove(child(u"lblMenu03"_qs), QPoint(10, 5));
    QTest::mouseMove(child(u"FrameConvertFrom"_qs), QPoint(100, 300));
    QTest::mouseMove(child(u"txtFrom"_qs), QPoint(5, 5));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(area(1), &leave);
    QCoreApplication::sendEvent(window_.get(), &leave);
    QCOMPARE(litArea(), 1);
    // The bare window clears it, along with the menu's hover marker.
    QTest::mouseMove(window_.get(), QPoint(100, 20));
    QCOMPARE(litArea(), -1);
    QVERIFY(!child(u"imgMenuItemHover"_qs)->isVisible());
}

void SettingsToolbarTest::releaseClearsTheHighlightBeforeTheAction_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("Интернет-ресурсы") << 0 << u"mnuIRes"_qs << Qt::LeftButton;
    QTest::newRow("Параметры") << 1 << u"picProgramSettings"_qs << Qt::LeftButton;
    QTest::newRow("О программе") << 2 << u"frmAbout"_qs << Qt::LeftButton;
    // Only the primary button acts; the release of any button clears the highlight.
    QTest::newRow("Интернет-ресурсы, right button") << 0 << u"mnuIRes"_qs << Qt::RightButton;
    QTest::newRow("Параметры, middle button") << 1 << u"picProgramSettings"_qs << Qt::MiddleButton;
    QTest::newRow("О программе, right button") << 2 << u"frmAbout"_qs << Qt::RightButton;
    QTest::newRow("О программе, middle button") << 2 << u"frmAbout"_qs << Qt::MiddleButton;
}

void SettingsToolbarTest::releaseClearsTheHighlightBeforeTheAction() {
    QFETCH(int, index);
    QFETCH(QString, shows);
    QFETCH(Qt::MouseButton, button);
    ImageArea* target = area(index);
    const QPoint middle(target->width() / 2, target->height() / 2);
    QTest::mouseMove(target, middle);
    QTest::mousePress(target, button, {}, middle);
    QCOMPARE(litArea(), index);

    // The About window is modal and closes itself here; the guard would take it for a
    // stray dialog.
    guard_.reset();
    {
        ShowProbe probe(shows, target);
        QTest::mouseRelease(target, button, {}, middle);
        QCOMPARE(probe.shows, button == Qt::LeftButton ? 1 : 0);
        QVERIFY(!probe.pictureAtShow);
        if (probe.shows == 0) {
            QVERIFY(!settingsPanel()->isVisible());
        } else if (shows == u"frmAbout"_qs) {
            // Owned by the main window, modal, and gone again before the click returned.
            QCOMPARE(probe.dialogOwner, window_.get());
            QVERIFY(probe.dialogModal);
            QVERIFY(probe.shown.isNull());
        } else if (auto* menu = qobject_cast<QMenu*>(probe.shown.data())) {
            menu->close();
        }
    }
    guard_.emplace();
    QCOMPARE(litArea(), -1);
    QTest::mouseMove(target, middle + QPoint(1, 0));
    QCOMPARE(litArea(), index);
}

void SettingsToolbarTest::resourcesMenuAtItsPlace() {
    auto* menu = child<QMenu>(u"mnuIRes"_qs);
    QCOMPARE(menu->title(), u"..."_qs);
    QStringList items;
    for (const QAction* action : menu->actions()) {
        items << action->objectName() + u'=' + action->text();
    }
    QCOMPARE(items, (QStringList{u"mnuVisitHomePage=Посетить домашнюю страничку"_qs,
                                 u"mnuSendAuthorEmail=Написать письмо автору"_qs}));
    QVERIFY(!menu->isVisible());

    clickArea(0);
    QTRY_VERIFY(menu->isVisible());
    // Client point 3600, 430 twips.
    QCOMPARE(menu->pos(), window_->mapToGlobal(QPoint(qRound(3600 / 15.0), qRound(430 / 15.0))));
    menu->close();
    QVERIFY(!menu->isVisible());
}

void SettingsToolbarTest::menuCommandsHandTheirAddresses_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<QStringList>("addresses");
    QTest::newRow("home page") << u"mnuVisitHomePage"_qs << true
                               << QStringList{u"https://www.example.org/"_qs};
    QTest::newRow("e-mail")
        << u"mnuSendAuthorEmail"_qs << true
        << QStringList{u"mailto:author@example.org?subject=Quillmore Unit Converter 3.5.0"_qs};
    // Nothing to open addresses with: no message either.
    QTest::newRow("home page refused")
        << u"mnuVisitHomePage"_qs << false << QStringList{u"https://www.example.org/"_qs};
    QTest::newRow("dismissed") << QString() << true << QStringList{};
}

void SettingsToolbarTest::menuCommandsHandTheirAddresses() {
    QFETCH(QString, item);
    QFETCH(bool, desktopOpens);
    QFETCH(QStringList, addresses);
    test::RecordingShellOpener opener;
    opener.outcome = desktopOpens ? test::RecordingShellOpener::Outcome::Opens
                                  : test::RecordingShellOpener::Outcome::Refuses;
    auto* menu = child<QMenu>(u"mnuIRes"_qs);
    clickArea(0);
    QTRY_VERIFY(menu->isVisible());
    if (item.isEmpty()) {
        QTest::keyClick(menu, Qt::Key_Escape);
    } else {
        auto* action = menu->findChild<QAction*>(item);
        QVERIFY(action != nullptr);
        QTest::mouseMove(menu, menu->actionGeometry(action).center());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(QStringList(opener.addresses), addresses);
}

QTEST_MAIN(SettingsToolbarTest)
#include "test_settings_toolbar.moc"

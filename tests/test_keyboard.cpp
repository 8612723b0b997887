// The window's keyboard shortcuts, from wherever the focus is: the next and previous
// category round the end of the menu, exactly as a click on the label; the Internet
// resources menu at its place; the settings panel; the About window. The Tab order keeps
// one stop in each unit list whatever was chosen or shown before.

#include "prefs/Preferences.h"
#include "support/Controls.h"
#include "support/MainWindowFixture.h"
#include "support/RunLanguage.h"
#include "ui/main/CategoryMenu.h"
#include "ui/main/KeyboardShortcuts.h"
#include "ui/main/frmMain.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace uc;

Q_DECLARE_METATYPE(QKeySequence)

namespace {

// Slots past this one are nearer going up from the first, round the end of the list.
constexpr int kSlotsHalf = 10;

// The contrast of two colours as the web's accessibility guidelines reckon it, 1 to 21.
double Contrast(QColor a, QColor b) {
    const auto luminance = [](QColor colour) {
        const auto channel = [](double value) {
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class KeyboardTest : public QObject, protected test::MainWindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void categoryKeys_data();
    void categoryKeys();
    void toolbarKeys_data();
    void toolbarKeys();
    void settingsKeysAreDistinct();
    void unitListsStayTabStops_data();
    void unitListsStayTabStops();
    void focusedButtonTakesEnter_data();
    void focusedButtonTakesEnter();
    void coveredConvertButton_data();
    void coveredConvertButton();
    void quitKey_data();
    void quitKey();
    void unitFocusMarkStandsOut_data();
    void unitFocusMarkStandsOut();

private:
    template <typename T = QWidget> T* child(const QString& name) const {
        return test::Control<T>(window_.get(), name);
    }
    ui::CategoryMenu* menu() const { return window_->findChild<ui::CategoryMenu*>(); }
    void press(const QKeySequence& keys, const QString& focus);
    int selectedMarkerRow() const;
    QStringList tabCycleFrom(QWidget* start, int steps) const;
    QRadioButton* unit(const QString& side, int slot) const {
        return child<QRadioButton>(
            QStringLiteral("opt%1%2").arg(side).arg(slot, 2, 10, QLatin1Char('0')));
    }
};

void KeyboardTest::init() {
    openFixture();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void KeyboardTest::cleanup() {
    closeFixture(true);
}

void KeyboardTest::press(const QKeySequence& keys, const QString& focus) {
    QWidget* target = focus.isEmpty() ? window_.get() : child(focus);
    target->setFocus();
    QTest::keySequence(target, keys);
}

// The names of the controls that Tab reaches, one per press, starting from `start`.
QStringList KeyboardTest::tabCycleFrom(QWidget* start, int steps) const {
    start->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int step = 0; step < steps; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget()->objectName());
    }
    return reached;
}

int KeyboardTest::selectedMarkerRow() const {
    const int y = child(u"imgMenuItemSelect"_qs)->y();
    for (int row = 0; row < 12; ++row) {
        if (y == qRound(ui::CategoryMenu::MarkerTop(row) / 15.0)) {
            return row;
        }
    }
    return -1;
}

void KeyboardTest::categoryKeys_data() {
    QTest::addColumn<int>("startRow");
    QTest::addColumn<bool>("settingsOpen");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("row");
    const QKeySequence next(Qt::CTRL | Qt::Key_PageDown);
    const QKeySequence previous(Qt::CTRL | Qt::Key_PageUp);
    QTest::newRow("next") << 0 << false << u"txtFrom"_qs << next << 1;
    QTest::newRow("previous") << 6 << false << u"txtFrom"_qs << previous << 5;
    QTest::newRow("next round the end") << 11 << false << u"cmdConvert"_qs << next << 0;
    QTest::newRow("previous round the start") << 0 << false << u"cmdConvert"_qs << previous << 11;
    QTest::newRow("from a unit") << 2 << false << u"optFrom03"_qs << next << 3;
    QTest::newRow("from the result") << 4 << false << u"txtTo"_qs << previous << 3;
    // As a click on a label: the settings panel closes without storing.
    QTest::newRow("settings panel open") << 0 << true << u"chkTopMost"_qs << next << 1;
}

void KeyboardTest::categoryKeys() {
    QFETCH(int, startRow);
    QFETCH(bool, settingsOpen);
    QFETCH(QString, focus);
    QFETCH(QKeySequence, keys);
    QFETCH(int, row);

    QTest::mouseClick(child(QStringLiteral("lblMenu%1").arg(startRow + 1, 2, 10, QLatin1Char('0'))),
                      Qt::LeftButton);
    QCOMPARE(window_->currentCategory(), menu()->CategoryId(startRow));
    // A chosen unit and a result, which a category change clears.
    QTest::mouseClick(child(u"optFrom01"_qs), Qt::LeftButton, {}, QPoint(7, 7));
    QTest::mouseClick(child(u"optTo01"_qs), Qt::LeftButton, {}, QPoint(7, 7));
    QTest::mouseClick(child(u"cmdConvert"_qs), Qt::LeftButton);
    QVERIFY(!child<QLineEdit>(u"txtTo"_qs)->text().isEmpty());
    if (settingsOpen) {
        window_->OpenSettingsPanel();
        child<QCheckBox>(u"chkTopMost"_qs)->setChecked(true);
    }

    press(keys, focus);

    QCOMPARE(window_->currentCategory(), menu()->CategoryId(row));
    QCOMPARE(selectedMarkerRow(), row);
    QVERIFY(child(u"picConvert"_qs)->isVisible());
    QVERIFY(!child(u"picProgramSettings"_qs)->isVisible());
    QVERIFY(child<QLineEdit>(u"txtTo"_qs)->text().isEmpty());
    QVERIFY(!child<QRadioButton>(u"optFrom01"_qs)->isChecked());
    QVERIFY(!child<QRadioButton>(u"optTo01"_qs)->isChecked());
    // Nothing stored, the box stays as ticked; the typed quantity stays too.
    QVERIFY(!QFile::exists(store_->filePath()));
    QCOMPARE(child<QCheckBox>(u"chkTopMost"_qs)->isChecked(), settingsOpen);
    QCOMPARE(child<QLineEdit>(u"txtFrom"_qs)->text(), u"1"_qs);
}

void KeyboardTest::toolbarKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("opens");
    QTest::newRow("F10") << u"txtFrom"_qs << QKeySequence(Qt::Key_F10) << u"mnuIRes"_qs;
    QTest::newRow("F10 from a unit") << u"optTo05"_qs << QKeySequence(Qt::Key_F10) << u"mnuIRes"_qs;
    QTest::newRow("Ctrl+,") << u"txtFrom"_qs << QKeySequence(Qt::CTRL | Qt::Key_Comma)
                            << u"picProgramSettings"_qs;
    QTest::newRow("Ctrl+, from Convert")
        << u"cmdConvert"_qs << QKeySequence(Qt::CTRL | Qt::Key_Comma) << u"picProgramSettings"_qs;
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Preferences)) {
        QTest::addRow("Preferences %s", qPrintable(keys.toString()))
            << u"txtFrom"_qs << keys << u"picProgramSettings"_qs;
    }
    QTest::newRow("F1") << u"txtFrom"_qs << QKeySequence(Qt::Key_F1) << u"frmAbout"_qs;
    QTest::newRow("F1 from a unit")
        << u"optFrom02"_qs << QKeySequence(Qt::Key_F1) << u"frmAbout"_qs;
}

void KeyboardTest::toolbarKeys() {
    QFETCH(QString, focus);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, opens);
    test::ModalGuard& closer = *guard_;
    closer.ExpectModals();

    press(keys, focus);

    if (opens == u"frmAbout") {
        QTRY_COMPARE(closer.shown, QStringList{opens});
        QCOMPARE(closer.owner, window_.get());
    } else if (opens == u"mnuIRes") {
        auto* menu = child<QMenu>(opens);
        QTRY_VERIFY(menu->isVisible());
        // Where a click on the toolbar drops it: client point 3600, 430 twips.
        QCOMPARE(menu->pos(),
                 window_->mapToGlobal(QPoint(qRound(3600 / 15.0), qRound(430 / 15.0))));
        // Opened from the keyboard, with its first item highlighted, to be read out, once
        // the popup has the focus.
        QTRY_VERIFY(menu->activeAction() != nullptr);
        QCOMPARE(menu->activeAction()->objectName(), u"mnuVisitHomePage"_qs);
        menu->close();
    } else {
        QVERIFY(child(opens)->isVisible());
        QVERIFY(!child(u"picConvert"_qs)->isVisible());
        // From the keyboard the panel's first box takes the focus.
        QCOMPARE(QApplication::focusWidget(), child(u"chkTopMost"_qs));
    }
    QCOMPARE(window_->currentCategory(), u"mtLenght"_qs);
}

void KeyboardTest::settingsKeysAreDistinct() {
    // Two shortcuts on one key would each be ambiguous and neither would fire.
    const QList<QKeySequence> keys = ui::SettingsPanelKeys();
    QVERIFY(keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Comma)));
    for (const QKeySequence& each : keys) {
        QCOMPARE(keys.count(each), 1);
    }
}

void KeyboardTest::unitListsStayTabStops_data() {
    QTest::addColumn<bool>("byKeys");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("categoryRow");
    QTest::addColumn<int>("stop");
    // A unit chosen in both lists, by the arrow keys (which also give that button the
    // focus) or by the mouse, then a category that hides or keeps its slot (-1: none).
    QTest::newRow("keys, slot 20, Temperature") << true << 20 << 6 << 1;
    QTest::newRow("mouse, slot 7, Radioactivity") << false << 7 << 5 << 1;
    QTest::newRow("keys, slot 2, Mass keeps the slot") << true << 2 << 1 << 1;
    QTest::newRow("mouse, slot 12, Area hides it") << false << 12 << 3 << 1;
    QTest::newRow("keys, slot 20, no category change") << true << 20 << -1 << 20;
    QTest::newRow("mouse, slot 7, no category change") << false << 7 << -1 << 7;
}

void KeyboardTest::unitListsStayTabStops() {
    QFETCH(bool, byKeys);
    QFETCH(int, slot);
    QFETCH(int, categoryRow);
    QFETCH(int, stop);

    for (const QString& side : {u"To"_qs, u"From"_qs}) {
        if (byKeys) {
            // Tab into the list, then Up or Down to the slot, each step a choice.
            QRadioButton* first = unit(side, 1);
            first->setFocus(Qt::TabFocusReason);
            const bool up = slot > kSlotsHalf;
            for (int step = 0; step < (up ? 21 - slot : slot - 1); ++step) {
                QTest::keyClick(QApplication::focusWidget(), up ? Qt::Key_Up : Qt::Key_Down);
            }
        } else {
            QTest::mouseClick(unit(side, slot), Qt::LeftButton, {}, QPoint(7, 7));
        }
        QVERIFY(unit(side, slot)->isChecked());
    }
    if (categoryRow >= 0) {
        for (int step = 0; step < categoryRow; ++step) {
            press(QKeySequence(Qt::CTRL | Qt::Key_PageDown), QString());
        }
        QCOMPARE(window_->currentCategory(), menu()->CategoryId(categoryRow));
    }

    // From the quantity box, as after a click into it: Convert, the target list, the
    // source list, the result, the quantity, and round again.
    const QString stopName = QStringLiteral("%1").arg(stop, 2, 10, QLatin1Char('0'));
    const QStringList cycle{u"cmdConvert"_qs, "optTo" + stopName, "optFrom" + stopName, u"txtTo"_qs,
                            u"txtFrom"_qs};
    QCOMPARE(tabCycleFrom(child(u"txtFrom"_qs), 10), cycle + cycle);
    // Backwards the same stops.
    child(u"txtFrom"_qs)->setFocus(Qt::BacktabFocusReason);
    QStringList back;
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        back.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(back, (QStringList{u"txtTo"_qs, "optFrom" + stopName, "optTo" + stopName,
                                u"cmdConvert"_qs, u"txtFrom"_qs}));
}

void KeyboardTest::focusedButtonTakesEnter_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const struct {
        const char* name;
        int key;
        int modifiers;
    } keys[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Space", Qt::Key_Space, Qt::NoModifier},
    };
    for (const char* button : {"cmdConvert", "cmdCancel", "cmdOk"}) {
        for (const auto& key : keys) {
            QTest::addRow("%s, %s", button, key.name)
                << QString::fromLatin1(button) << key.key << key.modifiers;
        }
    }
}

void KeyboardTest::focusedButtonTakesEnter() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto* quantity = child<QLineEdit>(u"txtFrom"_qs);
    auto* result = child<QLineEdit>(u"txtTo"_qs);
    if (button == u"cmdConvert") {
        QTest::mouseClick(unit(u"From"_qs, 1), Qt::LeftButton, {}, QPoint(7, 7));
        QTest::mouseClick(unit(u"To"_qs, 2), Qt::LeftButton, {}, QPoint(7, 7));
        QVERIFY(result->text().isEmpty());
    } else {
        window_->OpenSettingsPanel();
        child<QCheckBox>(u"chkTopMost"_qs)->setChecked(true);
    }
    // Enter in the quantity box presses nothing: no button is the default one.
    if (button == u"cmdConvert") {
        QTest::keyClick(quantity, Qt::Key_Return);
        QVERIFY(result->text().isEmpty());
    }

    child(button)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(child(button), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    if (button == u"cmdConvert") {
        QCOMPARE(result->text(), u"1000"_qs);
        return;
    }
    QTRY_VERIFY(child(u"picConvert"_qs)->isVisible());
    QVERIFY(!child(u"picProgramSettings"_qs)->isVisible());
    // Ok stores the boxes, Отмена does not.
    QCOMPARE(QFile::exists(store_->filePath()), button == u"cmdOk");
}

void KeyboardTest::coveredConvertButton_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("lands");
    QTest::newRow("Tab after Ok") << u"cmdOk"_qs << int(Qt::Key_Tab) << u"chkTopMost"_qs;
    QTest::newRow("Shift+Tab before the first box")
        << u"chkTopMost"_qs << int(Qt::Key_Backtab) << u"cmdOk"_qs;
}

void KeyboardTest::coveredConvertButton() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, lands);
    press(QKeySequence(Qt::CTRL | Qt::Key_Comma), QString());
    QVERIFY(child(u"picProgramSettings"_qs)->isVisible());

    child(start)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(child(start), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), lands);
    // Round the whole panel: the Convert button behind it is never reached.
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(QApplication::focusWidget() != child(u"cmdConvert"_qs));
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), lands);
    // Nor does it answer an assistive tool's "press".
    QAccessibleInterface* convert = QAccessible::queryAccessibleInterface(child(u"cmdConvert"_qs));
    convert->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(200);
    QVERIFY2(boxes_.boxes.isEmpty(), qPrintable(boxes_.boxes.value(0).text));

    // Back on the converter panel it is the first stop again.
    press(QKeySequence(Qt::Key_Escape), QString());
    QVERIFY(child(u"picConvert"_qs)->isVisible());
    QCOMPARE(tabCycleFrom(child(u"txtFrom"_qs), 1), QStringList{u"cmdConvert"_qs});
}

void KeyboardTest::quitKey_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("settingsOpen");
    QTest::newRow("quantity") << u"txtFrom"_qs << false;
    QTest::newRow("a unit") << u"optTo01"_qs << false;
    QTest::newRow("Convert") << u"cmdConvert"_qs << false;
    QTest::newRow("settings panel") << u"chkRoundResult"_qs << true;
}

void KeyboardTest::quitKey() {
    QFETCH(QString, focus);
    QFETCH(bool, settingsOpen);
    prefs::WritePreference(prefs::kSavePositionOnScreen, u"1"_qs);
    if (settingsOpen) {
        window_->OpenSettingsPanel();
    }
    window_->move(window_->pos() + QPoint(3, 5));
    const QPoint place = window_->pos();

    press(QKeySequence(Qt::CTRL | Qt::Key_Q), focus);

    // Closed as by the close button: through the close sequence, which saved the place.
    QVERIFY(!window_->isVisible());
    QCOMPARE(prefs::ReadPreference(prefs::kMainLeft), QString::number(place.x() * 15));
    QCOMPARE(prefs::ReadPreference(prefs::kMainTop), QString::number(place.y() * 15));
}

void KeyboardTest::unitFocusMarkStandsOut_data() {
    QTest::addColumn<int>("categoryRow");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("source, not chosen") << 0 << u"optFrom05"_qs << false;
    QTest::newRow("target, chosen") << 0 << u"optTo20"_qs << true;
    // A caption as wide as the button.
    QTest::newRow("longest caption") << 8 << u"optFrom03"_qs << false;
}

void KeyboardTest::unitFocusMarkStandsOut() {
    QFETCH(int, categoryRow);
    QFETCH(QString, button);
    QFETCH(bool, chosen);
    menu()->Choose(categoryRow);
    auto* target = child<QRadioButton>(button);
    if (chosen) {
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(7, 7));
    }
    // The button and a margin round it, without and with the keyboard's focus on it.
    QWidget* panel = target->parentWidget();
    const int margin = 4;
    const QRect around = target->geometry().adjusted(-margin, -margin, margin, margin);
    // Marks show once the keyboard has moved the focus.
    child(u"txtTo"_qs)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(child(u"txtTo"_qs), Qt::Key_Tab);
    QVERIFY(window_->testAttribute(Qt::WA_KeyboardFocusChange));
    const QImage plain = panel->grab(around).toImage();
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    const QImage marked = panel->grab(around).toImage();

    // The radio indicator may light up too; the mark is what changed beside it.
    QStyleOptionButton option;
    option.initFrom(target);
    const QRect indicator = target->style()
                                ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, target)
                                .translated(margin, margin);
    const QRect inside = QRect(QPoint(margin, margin), target->size());
    const auto changed = [&](int x, int y) {
        return plain.pixel(x, y) != marked.pixel(x, y) && !indicator.contains(x, y);
    };
    QRect mark;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (changed(x, y)) {
                mark |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY(!mark.isEmpty());
    QVERIFY2(inside.contains(mark),
             qPrintable(u"mark %1,%2 %3x%4 leaves the button"_qs.arg(mark.x() - margin)
                            .arg(mark.y() - margin)
                            .arg(mark.width())
                            .arg(mark.height())));
    QVERIFY(mark.width() > 20 && mark.height() > 8);
    // Its outline, all the way round, against the list's background.
    const QColor background = panel->palette().color(QPalette::Window);
    int outline = 0;
    QList<double> contrasts;
    for (int y = mark.top(); y <= mark.bottom(); ++y) {
        for (int x = mark.left(); x <= mark.right(); ++x) {
            const bool edge =
                x == mark.left() || x == mark.right() || y == mark.top() || y == mark.bottom();
            if (!edge || indicator.contains(x, y)) {
                continue;
            }
            ++outline;
            if (changed(x, y)) {
                contrasts.append(Contrast(marked.pixelColor(x, y), background));
            }
        }
    }
    QVERIFY2(contrasts.size() * 10 >= outline * 9,
             qPrintable(u"outline %1 of %2 pixels"_qs.arg(contrasts.size()).arg(outline)));
    std::sort(contrasts.begin(), contrasts.end());
    QVERIFY2(contrasts.front() >= 3.0,
             qPrintable(u"outline contrast %1:1 at its weakest, %2:1 typically"_qs
                            .arg(contrasts.front(), 0, 'f', 2)
                            .arg(contrasts[contrasts.size() / 2], 0, 'f', 2)));
}

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"

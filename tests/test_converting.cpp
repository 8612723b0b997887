// Converting with the real window, driven by mouse and keyboard: the category menu and
// its markers, the unit lists, the quantity box's key filter, live conversion and the
// Convert button. Runs once under a decimal-comma locale and once under a dot locale.

#include "convert/Catalog.h"
#include "convert/ConversionEngine.h"
#include "convert/Names.h"
#include "convert/NumberText.h"
#include "language/Language.h"
#include "prefs/Preferences.h"
#include "stored/StoredRounding.h"
#include "support/Controls.h"
#include "support/MainWindowFixture.h"
#include "support/RunLanguage.h"
#include "ui/main/CategoryMenu.h"
#include "ui/main/QuantityKeyFilter.h"
#include "ui/main/RunConversion.h"
#include "ui/main/frmMain.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTestEventList>
#include <QToolTip>

using namespace uc;

namespace {

QString ChooseUnits() {
    return test::InRunLanguage(u"Выберите величины для конвертирования!",
                               u"Choose the units to convert!");
}

QString NoQuantity() {
    return test::InRunLanguage(u"Количество не введено! Для начала введите количество.",
                               u"No quantity entered! Enter a quantity first.");
}

// Replaces every comma with the system decimal separator, so expectations written with a comma
// hold under both locales: "2,5" stays "2,5" under a comma locale and becomes "2.5" under a dot
// locale.
QString Local(QString text) {
    return text.replace(QLatin1Char(','), SystemDecimalSeparator());
}

// The name the store keeps for the unit in list slot `slot` (from 1) of the category shown:
// the Russian one, whatever language the list shows.
QString StoredNameAt(const QString& category, int slot) {
    // Slots count from 1 and unitName counts from 0, so slot 1 reads unitName(0). The category
    // found is dereferenced unchecked, so `category` must be an id the catalog knows.
    return convert::FindCategory(category)->unitName(slot - 1).toString();
}

// The tool tip that resting the mouse on `widget` shows, empty when none shows.
QString HoverTip(QWidget* widget) {
    // A tip fades out rather than going at once; the one from before must be gone.
    QToolTip::hideText();
    // Waits up to 2000 ms. On timeout it returns a text that no expectation contains, so the
    // caller's comparison fails rather than reading the old tip.
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) {
        return u"(an earlier tip would not go)"_qs;
    }
    const QPoint at = widget->rect().center();
    // A ToolTip help event at the widget's centre is what resting the pointer there produces.
    // sendEvent delivers it at once, so the tip's visibility can be read on the next line.
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The context menu a right click opens on `widget`, or null when none opened.
QMenu* OpenContextMenu(QWidget* widget) {
    // The event is given the Mouse reason at (5, 5), as a right click near the top-left corner
    // would be.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &event);
    // An opened context menu is the active popup. qobject_cast yields null when no popup opened or
    // the popup is not a QMenu.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

const convert::Category& CategoryAt(int row) {
    // Rows count from 0 in menu order, top to bottom. menuLabel turns row 0 into the label
    // numbered 01.
    return *convert::MenuOrder()[row];
}

} // namespace

// Each private slot is run by QTest, with init before it and cleanup after it. window_ and boxes_,
// which every check reads, come from MainWindowFixture; boxes_.boxes holds the message boxes
// shown, in order.
class ConvertingTest : public QObject, protected test::MainWindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void categoryListsItsUnits_data();
    void categoryListsItsUnits();
    void conversionInEveryCategory_data();
    void conversionInEveryCategory();
    void keyFilter_data();
    void keyFilter();
    void pasteKeepsTheTypingRule_data();
    void pasteKeepsTheTypingRule();
    void pasteIsOneUndoableEdit_data();
    void pasteIsOneUndoableEdit();
    void contextMenuShowsWorkingShortcuts();
    void liveConversionAndClearing();
    void resultShowsItsMagnitude();
    void unreadableQuantityKeepsTheResult();
    void runConversionReportsErrors();
    void choosingAUnitDoesNotConvert();
    void convertButton_data();
    void convertButton();
    void currentCategoryAgain();
    void staleUnitAfterCategoryChange();
    void hoverMarkerFollowsThePointer();
    void selectedMarkerMovesAtThePress();
    void onlyThePrimaryButtonChoosesACategory_data();
    void onlyThePrimaryButtonChoosesACategory();
    void pressWithoutAMoveMarksItsOwnLabel_data();
    void pressWithoutAMoveMarksItsOwnLabel();
    void wholeButtonChoosesTheUnit_data();
    void wholeButtonChoosesTheUnit();
    void arrowKeysChooseTheUnit_data();
    void arrowKeysChooseTheUnit();
    void categoryClickClosesSettingsWithoutStoring();
    void byteToKilobyte();
    void convertsUnderEnglishNames();

private:
    // Finds the window's control by object name through test::Control, cast to T.
    template <typename T = QWidget> T* child(const QString& name) const {
        return test::Control<T>(window_.get(), name);
    }
    // The list name and the slot, padded to two digits, give the object name: unit("From", 6) is
    // "optFrom06".
    QRadioButton* unit(const char* list, int slot) const {
        return child<QRadioButton>(
            QStringLiteral("opt%1%2").arg(QLatin1String(list)).arg(slot, 2, 10, QLatin1Char('0')));
    }
    // Row 0 is "lblMenu01" and row 11 is "lblMenu12".
    QWidget* menuLabel(int row) const {
        return child(QStringLiteral("lblMenu%1").arg(row + 1, 2, 10, QLatin1Char('0')));
    }
    QLineEdit* quantity() const { return child<QLineEdit>(u"txtFrom"_qs); }
    QLineEdit* result() const { return child<QLineEdit>(u"txtTo"_qs); }

    void clickCategory(int row) const;
    void chooseUnit(const char* list, int slot) const;
    void clearQuantity() const;
    void type(const QString& keys) const { QTest::keyClicks(quantity(), keys); }
    void pressConvert() const { QTest::mouseClick(child(u"cmdConvert"_qs), Qt::LeftButton); }
    QString engineResult(const QString& id, int fromSlot, int toSlot, const QString& text) const;
};

void ConvertingTest::init() {
    // The window opens with the pointer off it: where the last test left the pointer,
    // over a label, the window's arrival under it would light that label.
    QCursor::setPos(0, 0);
    openFixture();
}

void ConvertingTest::cleanup() {
    closeFixture(false);
}

void ConvertingTest::clickCategory(int row) const {
    QWidget* label = menuLabel(row);
    // The move comes first, so the label sees the pointer arrive before the press, as with a real
    // mouse. pressWithoutAMoveMarksItsOwnLabel covers a press with no move.
    QTest::mouseMove(label);
    QTest::mouseClick(label, Qt::LeftButton);
}

void ConvertingTest::chooseUnit(const char* list, int slot) const {
    QRadioButton* button = unit(list, slot);
    QVERIFY(button->isVisible());
    // Clicks 7 px in at half height, which is on the round indicator. wholeButtonChoosesTheUnit
    // shows that the rest of the button also chooses.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
    QVERIFY(button->isChecked());
}

void ConvertingTest::clearQuantity() const {
    // The box is emptied by keystrokes, from the end backwards, so each deletion goes through the
    // same key handling and live conversion that typing does.
    QTest::keyClick(quantity(), Qt::Key_End);
    while (!quantity()->text().isEmpty()) {
        QTest::keyClick(quantity(), Qt::Key_Backspace);
    }
}

QString ConvertingTest::engineResult(const QString& id, int fromSlot, int toSlot,
                                     const QString& text) const {
    const convert::Category* category = convert::FindCategory(id);
    convert::ConversionEngine engine;
    // Computes the expected text straight from the engine with the stored rounding. This uses the
    // same units the window would pass, turning slots from 1 into indexes from 0.
    const convert::ConversionOutcome outcome =
        engine.Convert(id, category->unitName(fromSlot - 1), category->unitName(toSlot - 1), text,
                       stored::StoredRounding());
    // Any outcome other than a result becomes "?", which a shown result never equals, so an engine
    // failure shows up as a mismatch.
    return outcome.kind == convert::ConversionOutcome::Kind::Result ? outcome.text : u"?"_qs;
}

void ConvertingTest::categoryListsItsUnits_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < convert::kCategoryCount; ++row) {
        // One data row per category, named by its id. init reopens the window for each row, so
        // every category starts from the same state.
        QTest::newRow(QString::fromUtf16(CategoryAt(row).id).toLatin1()) << row;
    }
}

void ConvertingTest::categoryListsItsUnits() {
    QFETCH(int, row);
    // Start from the longest lists, so that nothing of Length's may stay behind.
    clickCategory(row == 0 ? 1 : 0);
    clickCategory(row);
    const convert::Category& category = CategoryAt(row);
    // currentCategory reports the id, not the caption.
    QCOMPARE(window_->currentCategory(), QString::fromUtf16(category.id));
    // Each list has 20 slots. Slots past the category's unit count are hidden and have an empty
    // caption, and after a category click no slot in either list is checked.
    for (int slot = 1; slot <= 20; ++slot) {
        const bool used = slot <= category.unitCount();
        const QString caption = used ? convert::UnitDisplayName(category, slot - 1) : QString();
        for (const char* list : {"From", "To"}) {
            QCOMPARE(unit(list, slot)->text(), caption);
            QCOMPARE(unit(list, slot)->isVisible(), used);
            QVERIFY(!unit(list, slot)->isChecked());
        }
    }
    // Marker positions are compared in twips, the pixel y times 15. Row 0 gives 1260, and row 6
    // gives 1260 + 360 * 6 = 3420, the value selectedMarkerMovesAtThePress expects.
    QCOMPARE(child(u"imgMenuItemSelect"_qs)->y() * 15, ui::CategoryMenu::MarkerTop(row));
    QCOMPARE(child(u"imgMenuItemSelect"_qs)->y() * 15, 1260 + 360 * row);
}

void ConvertingTest::conversionInEveryCategory_data() {
    categoryListsItsUnits_data();
}

void ConvertingTest::conversionInEveryCategory() {
    QFETCH(int, row);
    const convert::Category& category = CategoryAt(row);
    const QString id = QString::fromUtf16(category.id);
    const int last = category.unitCount();
    clickCategory(row);
    // The first and last units differ whenever the category has two or more units, so a real
    // conversion takes place.
    chooseUnit("From", 1);
    chooseUnit("To", last);
    clearQuantity();
    // The full stop is typed as a user would; the key filter turns it into the locale's separator,
    // hence the comparison with Local("2,5").
    type(u"2.5"_qs);
    QCOMPARE(quantity()->text(), Local(u"2,5"_qs));
    const QString expected = engineResult(id, 1, last, Local(u"2,5"_qs));
    QCOMPARE(result()->text(), expected);

    // The other way round, through the Convert button.
    chooseUnit("From", last);
    chooseUnit("To", 1);
    // Choosing the units the other way round leaves the shown result alone; only the Convert press
    // below recomputes it.
    QCOMPARE(result()->text(), expected);
    pressConvert();
    QCOMPARE(result()->text(), engineResult(id, last, 1, Local(u"2,5"_qs)));
    // No message box was raised by any step, including the live conversions while typing.
    QVERIFY(boxes_.boxes.isEmpty());
}

void ConvertingTest::keyFilter_data() {
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("expected");
    const QString sep(SystemDecimalSeparator());

    QTestEventList digits;
    digits.addKeyClicks(u"0123456789"_qs);
    QTest::newRow("digits") << digits << u"0123456789"_qs;
    QTestEventList stop;
    stop.addKeyClicks(u"1.5"_qs);
    // The filter maps a full stop to the locale's separator, whichever locale the run uses.
    QTest::newRow("full stop enters the separator") << stop << u"1"_qs + sep + u"5"_qs;
    QTestEventList comma;
    comma.addKeyClicks(u"1,5"_qs);
    QTest::newRow("comma enters the separator") << comma << u"1"_qs + sep + u"5"_qs;
    QTestEventList many;
    many.addKeyClicks(u".1,,"_qs);
    // ".1,," keeps all three separators: the filter does not limit how many the box holds.
    QTest::newRow("separators are not counted") << many << sep + u"1"_qs + sep + sep;
    QTestEventList signs;
    signs.addKeyClicks(u"-1+"_qs);
    QTest::newRow("no signs") << signs << u"1"_qs;
    QTestEventList exponent;
    exponent.addKeyClicks(u"1e5E"_qs);
    // Both e and E are dropped, so "1e5E" leaves only the digits "15".
    QTest::newRow("no exponent") << exponent << u"15"_qs;
    QTestEventList letters;
    letters.addKeyClicks(u"a 7Z*"_qs);
    QTest::newRow("letters, blanks and symbols") << letters << u"7"_qs;
    QTestEventList backspace;
    backspace.addKeyClicks(u"123"_qs);
    backspace.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("backspace") << backspace << u"12"_qs;
    QTestEventList ctrlH;
    ctrlH.addKeyClicks(u"123"_qs);
    ctrlH.addKeyClick(Qt::Key_H, Qt::ControlModifier);
    ctrlH.addKeyClick(Qt::Key_Left);
    ctrlH.addKeyClick(Qt::Key_H, Qt::ControlModifier);
    // Typing "123" then Ctrl+H deletes the 3. Left puts the cursor between 1 and 2, and the second
    // Ctrl+H deletes the 1, leaving "2".
    QTest::newRow("ctrl+h is backspace") << ctrlH << u"2"_qs;
    QTestEventList editing;
    editing.addKeyClicks(u"123"_qs);
    editing.addKeyClick(Qt::Key_Left);
    editing.addKeyClick(Qt::Key_Left);
    editing.addKeyClick(Qt::Key_Delete);
    // After "123", two Lefts put the cursor after the 1, and Delete removes the 2, giving "13".
    QTest::newRow("arrows and delete") << editing << u"13"_qs;
    QTestEventList enter;
    enter.addKeyClicks(u"4"_qs);
    enter.addKeyClick(Qt::Key_Return);
    enter.addKeyClick(Qt::Key_Enter);
    QTest::newRow("enter") << enter << u"4"_qs;
    QTestEventList paste;
    paste.addKeyClicks(u"5"_qs);
    paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    // keyFilter puts "987" on the clipboard first, so a Ctrl+V that reached the box would change
    // the text. Pasting goes through Shift+Insert or the menu instead.
    QTest::newRow("ctrl+v pastes nothing") << paste << u"5"_qs;
    QTestEventList cut;
    cut.addKeyClicks(u"56"_qs);
    cut.addKeyClick(Qt::Key_Left, Qt::ShiftModifier);
    cut.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    cut.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
    // Shift+Left selects the 6. Ctrl+X would have removed it, so "56" staying shows that neither
    // Ctrl+X nor Ctrl+Z reaches the box.
    QTest::newRow("ctrl+x and ctrl+z do nothing") << cut << u"56"_qs;
}

void ConvertingTest::keyFilter() {
    QFETCH(QTestEventList, keys);
    QFETCH(QString, expected);
    // The clipboard is filled with digits so that any paste the keys caused would be visible in
    // the text.
    QGuiApplication::clipboard()->setText(u"987"_qs);
    clearQuantity();
    keys.simulate(quantity());
    QCOMPARE(quantity()->text(), expected);
}

void ConvertingTest::pasteKeepsTheTypingRule_data() {
    QTest::addColumn<QString>("before"); // "|" marks the cursor
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("menu"); // through the context menu, else Shift+Insert
    QTest::addColumn<QString>("expected");
    // A whole number goes in as it stands, its sign and exponent included, with either
    // separator as the locale's. Anything else enters what typing its characters one by
    // one would: digits and separators; every other character is dropped.
    QTest::newRow("a sign") << u"|"_qs << u"-3"_qs << true << u"-3"_qs;
    QTest::newRow("a sign by Shift+Insert") << u"|"_qs << u"-40"_qs << false << u"-40"_qs;
    // "-3abc" is not a whole number, so it is filtered as typing: the sign and the letters go, and
    // "3" is left.
    QTest::newRow("a sign and letters") << u"|"_qs << u"-3abc"_qs << true << u"3"_qs;
    QTest::newRow("a full stop") << u"|"_qs << u"1.5"_qs << true << Local(u"1,5"_qs);
    QTest::newRow("a comma") << u"|"_qs << u"1,5"_qs << true << Local(u"1,5"_qs);
    // Blanks and the line break at both ends are trimmed before the whole-number test, so " 12 \n"
    // goes in as "12".
    QTest::newRow("blanks at both ends") << u"|"_qs << u" 12 \n"_qs << true << u"12"_qs;
    QTest::newRow("an exponent") << u"|"_qs << u"1E5"_qs << true << u"1E5"_qs;
    QTest::newRow("an exponent and a full stop")
        << u"|"_qs << u" 2.5E-3 "_qs << false << Local(u"2,5E-3"_qs);
    // " 1.2 " trims to a number and goes in at the cursor with the locale's separator: "5" + "1,2"
    // + "6" gives "51,26".
    QTest::newRow("into the middle") << u"5|6"_qs << u" 1.2 "_qs << true << Local(u"51,26"_qs);
    QTest::newRow("Shift+Insert") << u"|"_qs << u" 2.5 "_qs << false << Local(u"2,5"_qs);
    QTest::newRow("letters after digits") << u"|"_qs << u"12abc"_qs << true << u"12"_qs;
    QTest::newRow("letters by Shift+Insert") << u"|"_qs << u"12abc"_qs << false << u"12"_qs;
    QTest::newRow("an inner blank") << u"|"_qs << u"1 000"_qs << true << u"1000"_qs;
    // "x7y" is no number, so only the 7 survives and lands at the cursor, between 5 and 6.
    QTest::newRow("letters into digits") << u"5|6"_qs << u"x7y"_qs << true << u"576"_qs;
}

void ConvertingTest::pasteKeepsTheTypingRule() {
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(bool, menu);
    QFETCH(QString, expected);
    chooseUnit("From", 1);
    chooseUnit("To", 2);
    clearQuantity();
    // The cursor's index is taken before the bar is removed. For "5|6" it is 1; "56" is typed and
    // the cursor is put back at 1.
    const qsizetype cursor = before.indexOf(u'|');
    type(before.remove(u'|'));
    quantity()->setCursorPosition(int(cursor));
    QGuiApplication::clipboard()->setText(clipboard);

    if (menu) {
        QMenu* popup = OpenContextMenu(quantity());
        QVERIFY(popup != nullptr);
        QAction* paste = nullptr;
        for (QAction* action : popup->actions()) {
            // Ampersands are removed so that a mnemonic marker inside the word cannot stop the
            // match. When several actions match, the last one is kept.
            if (action->text().remove(u'&').startsWith(u"Paste")) {
                paste = action;
            }
        }
        QVERIFY(paste != nullptr && paste->isEnabled());
        // The paste is chosen by a click at the centre of the action's rectangle in the popup, as
        // a user would choose it.
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(paste).center());
    } else {
        QTest::keyClick(quantity(), Qt::Key_Insert, Qt::ShiftModifier);
    }

    QCOMPARE(quantity()->text(), expected);
    // Units 1 and 2 of "mtLenght", the category the window opens on, are chosen above, so this
    // checks that a paste converts live as typing does.
    QCOMPARE(result()->text(), engineResult(u"mtLenght"_qs, 1, 2, expected));
    QVERIFY(boxes_.boxes.isEmpty());
}

void ConvertingTest::pasteIsOneUndoableEdit_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("pasted");
    // Both rows give "512", the pasted digits "12" after the typed 5 where the cursor stands. In
    // the first row the letters have already been dropped.
    QTest::newRow("changed by the rule") << u"12abc"_qs << u"512"_qs;
    QTest::newRow("as it stands") << u"12"_qs << u"512"_qs;
}

void ConvertingTest::pasteIsOneUndoableEdit() {
    QFETCH(QString, clipboard);
    QFETCH(QString, pasted);
    clearQuantity();
    type(u"5"_qs);
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(quantity(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(quantity()->text(), pasted);
    QVERIFY(quantity()->isUndoAvailable());
    // One undo takes away the whole paste, however many characters it inserted.
    quantity()->undo(); // the paste alone, not the typing before it
    QCOMPARE(quantity()->text(), u"5"_qs);
    quantity()->undo();
    QCOMPARE(quantity()->text(), QString());
    // Two redos bring back the typed 5 and then the paste.
    quantity()->redo();
    quantity()->redo();
    QCOMPARE(quantity()->text(), pasted);
    // Typing after the paste is an edit of its own.
    type(u"7"_qs);
    quantity()->undo();
    QCOMPARE(quantity()->text(), pasted);
}

// Every shortcut the quantity box's menu shows must reach the box: the key filter drops
// the Ctrl+letter ones.
void ConvertingTest::contextMenuShowsWorkingShortcuts() {
    clearQuantity();
    type(u"12"_qs);
    quantity()->selectAll();
    QMenu* popup = OpenContextMenu(quantity());
    QVERIFY(popup != nullptr);
    const QList<QAction*> actions = popup->actions();
    popup->close();
    int shortcuts = 0;
    for (const QAction* action : actions) {
        // The menu shows a shortcut after a tab in the action's text; actions without one are
        // skipped.
        const qsizetype tab = action->text().indexOf(u'\t');
        if (tab < 0) {
            continue;
        }
        // The shown shortcut is parsed in portable text and must be a single key combination.
        const QKeySequence shown(action->text().mid(tab + 1), QKeySequence::PortableText);
        QVERIFY2(shown.count() == 1, qPrintable(action->text()));
        const QKeyCombination combination = shown[0];
        QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        // A filter is built with the locale's separator and asked to classify the shortcut's key
        // press. Accept means the key would reach the box; the second argument is null.
        const ui::QuantityKeyFilter rule(SystemDecimalSeparator(), nullptr);
        QVERIFY2(rule.Classify(press) == ui::QuantityKeyFilter::Action::Accept,
                 qPrintable(action->text()));
        ++shortcuts;
    }
    // Three shown shortcuts must pass; a change in the menu's entries changes this count.
    QCOMPARE(shortcuts, 3); // cut, copy and paste
}

void ConvertingTest::liveConversionAndClearing() {
    chooseUnit("From", 1);
    chooseUnit("To", 2);
    QCOMPARE(result()->text(), QString()); // choosing alone converts nothing
    // The box opens holding "1", so End and then "2" make "12" and, with units 1 to 2, "12000".
    QTest::keyClick(quantity(), Qt::Key_End);
    type(u"2"_qs);
    QCOMPARE(result()->text(), u"12000"_qs);
    QTest::keyClick(quantity(), Qt::Key_Backspace);
    // Deleting the 2 leaves "1", converted live to "1000".
    QCOMPARE(result()->text(), u"1000"_qs);
    QTest::keyClick(quantity(), Qt::Key_Backspace);
    QCOMPARE(quantity()->text(), QString());
    // Emptying the quantity clears the result instead of converting, and raises no box.
    QCOMPARE(result()->text(), QString());
    QVERIFY(boxes_.boxes.isEmpty());
}

// A result wider than its box shows its exponent, and the whole value in its tool tip.
void ConvertingTest::resultShowsItsMagnitude() {
    chooseUnit("From", 1);
    chooseUnit("To", 2);
    clearQuantity();
    // 23 digits times 1000 cannot be shown in full, so the result takes the E+ form.
    type(u"12345678901234567890123"_qs);
    QLineEdit* box = result();
    const QString text = box->text();
    QVERIFY2(text.contains(u"E+"), qPrintable(text));
    const QFontMetrics metrics(box->font());
    QVERIFY(metrics.horizontalAdvance(text) > box->width()); // it cannot all be seen
    // Where the text's end stands in the box, from where the cursor stands now (the box
    // learns how far it is scrolled when it paints).
    box->grab();
    const int cursorX = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    // The text's left edge is the cursor's x less the width of the text before the cursor; its
    // right edge adds the whole width.
    const int start = cursorX - metrics.horizontalAdvance(text.left(box->cursorPosition()));
    const int end = start + metrics.horizontalAdvance(text);
    // The end of the text must lie within the box's content rectangle, with 2 px of tolerance, so
    // the exponent at the end is the part in view.
    QVERIFY2(end <= box->contentsRect().right() + 2,
             qPrintable(u"the text ends at x=%1 in a box %2 wide"_qs.arg(end).arg(box->width())));
    QCOMPARE(HoverTip(box), text);
    // A screen reader reads the value from the box itself; Qt would also offer a tool tip
    // set on the box as its description, and the value would be read twice.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Description), QString());

    // A result that fits has no tool tip to repeat it.
    clearQuantity();
    type(u"1"_qs);
    // With quantity "1", units 1 to 2 give "1000", which fits, so no tip is set.
    QCOMPARE(box->text(), u"1000"_qs);
    QCOMPARE(HoverTip(box), QString());
}

void ConvertingTest::unreadableQuantityKeepsTheResult() {
    chooseUnit("From", 2);
    chooseUnit("To", 1);
    clearQuantity();
    type(u"5"_qs);
    // 5 of unit 2 makes 0.005 of unit 1.
    QCOMPARE(result()->text(), Local(u"0,005"_qs));
    type(u",,"_qs);
    // "5,," cannot be read. The count of one shows that at most one of the two commas raised a
    // box; the error box reports error 13.
    QCOMPARE(boxes_.boxes.size(), 1);
    QCOMPARE(boxes_.boxes[0].icon, platform::MessageIcon::Error);
    QCOMPARE(boxes_.boxes[0].text,
             test::InRunLanguage(u"Произошла ошибка № 13\r\nНесоответствие типов",
                                 u"Error 13 occurred\r\nType mismatch"));
    // The failed reading leaves the last good result, 0.005, in place rather than clearing it.
    QCOMPARE(result()->text(), Local(u"0,005"_qs));
}

void ConvertingTest::runConversionReportsErrors() {
    convert::ConversionEngine engine;
    test::RecordingMessageBoxes boxes;
    const convert::FixedRounding round(true);
    // RunConversion returns the result text and shows nothing when the conversion succeeds: 1 Фут
    // gives "12" Дюйм.
    QCOMPARE(ui::RunConversion(engine, u"mtLenght", u"Фут", u"Дюйм", u"1", round, boxes),
             std::optional<QString>(u"12"_qs));
    QVERIFY(boxes.boxes.isEmpty());

    // A lone separator cannot be read, so the result is std::nullopt and one Error box with error
    // 13 is shown.
    QCOMPARE(ui::RunConversion(engine, u"mtLenght", u"Фут", u"Дюйм", Local(u","_qs), round, boxes),
             std::nullopt);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes[0].icon, platform::MessageIcon::Error);
    QCOMPARE(boxes.boxes[0].text,
             test::InRunLanguage(u"Произошла ошибка № 13\r\nНесоответствие типов",
                                 u"Error 13 occurred\r\nType mismatch"));

    convert::ConversionEngine fresh;
    // "x" is not a Weight unit name. With quantity 5 the box reports error 11, and with quantity 0
    // it reports error 6, as the next comparisons show.
    QCOMPARE(ui::RunConversion(fresh, u"mtWeight", u"x", u"Грамм", u"5", round, boxes),
             std::nullopt);
    QCOMPARE(boxes.boxes.last().text,
             test::InRunLanguage(u"Произошла ошибка № 11\r\nДеление на ноль",
                                 u"Error 11 occurred\r\nDivision by zero"));
    QCOMPARE(ui::RunConversion(fresh, u"mtWeight", u"x", u"Грамм", u"0", round, boxes),
             std::nullopt);
    QCOMPARE(boxes.boxes.last().text, test::InRunLanguage(u"Произошла ошибка № 6\r\nПереполнение",
                                                          u"Error 6 occurred\r\nOverflow"));
    // An unknown id: nothing happens, nothing is shown.
    QCOMPARE(ui::RunConversion(fresh, u"mtLength", u"Метр", u"Фут", u"1", round, boxes),
             std::nullopt);
    QCOMPARE(boxes.boxes.size(), 3);
}

void ConvertingTest::choosingAUnitDoesNotConvert() {
    chooseUnit("From", 1);
    chooseUnit("To", 2);
    pressConvert();
    // Quantity "1" from unit 1 to unit 2 gives 1000.
    QCOMPARE(result()->text(), u"1000"_qs);
    chooseUnit("To", 3);
    // Changing the target keeps the old result until Convert is pressed; then 1 of unit 1 gives
    // 100 of unit 3.
    QCOMPARE(result()->text(), u"1000"_qs);
    pressConvert();
    QCOMPARE(result()->text(), u"100"_qs);
}

void ConvertingTest::convertButton_data() {
    QTest::addColumn<bool>("from");
    QTest::addColumn<bool>("to");
    QTest::addColumn<bool>("emptyQuantity");
    QTest::addColumn<QString>("message");
    // Rows give whether a source is chosen, whether a target is chosen, whether the quantity is
    // emptied, and the expected message. A null message means the press converts.
    QTest::newRow("at start") << false << false << false << ChooseUnits();
    QTest::newRow("source only") << true << false << false << ChooseUnits();
    QTest::newRow("target only") << false << true << false << ChooseUnits();
    // With no units chosen and an empty quantity, the message is still about the units: they are
    // checked before the quantity.
    QTest::newRow("units before quantity") << false << false << true << ChooseUnits();
    QTest::newRow("no quantity") << true << true << true << NoQuantity();
    QTest::newRow("converts") << true << true << false << QString();
}

void ConvertingTest::convertButton() {
    QFETCH(bool, from);
    QFETCH(bool, to);
    QFETCH(bool, emptyQuantity);
    QFETCH(QString, message);
    if (from) {
        chooseUnit("From", 1);
    }
    if (to) {
        chooseUnit("To", 2);
    }
    if (emptyQuantity) {
        clearQuantity();
    }
    const QString quantityBefore = quantity()->text();
    pressConvert();
    // QString() is null, which marks the converting row. The other rows expect exactly one
    // Information box, an unchanged quantity and an empty result.
    if (message.isNull()) {
        QVERIFY(boxes_.boxes.isEmpty());
        QCOMPARE(result()->text(), u"1000"_qs);
        return;
    }
    QCOMPARE(boxes_.boxes.size(), 1);
    QCOMPARE(boxes_.boxes[0].icon, platform::MessageIcon::Information);
    QCOMPARE(boxes_.boxes[0].text, message);
    QCOMPARE(quantity()->text(), quantityBefore);
    QCOMPARE(result()->text(), QString());
}

void ConvertingTest::currentCategoryAgain() {
    chooseUnit("From", 4);
    chooseUnit("To", 6);
    pressConvert();
    QVERIFY(!result()->text().isEmpty());
    // Row 0 is the category already shown. Clicking it still clears the result and unchecks both
    // lists.
    clickCategory(0);
    QCOMPARE(result()->text(), QString());
    QVERIFY(!unit("From", 4)->isChecked());
    QVERIFY(!unit("To", 6)->isChecked());
    // The window keeps the earlier choices even though no button shows them: slot 4 is Дюйм and
    // slot 6 is Фут.
    QCOMPARE(window_->fromUnit(), test::NameInRun(u"Дюйм", window_->fromUnit()));
    QCOMPARE(window_->toUnit(), test::NameInRun(u"Фут", window_->toUnit()));
}

void ConvertingTest::staleUnitAfterCategoryChange() {
    chooseUnit("From", 1); // Метр
    chooseUnit("To", 6);   // Фут
    clickCategory(1);      // Масса
    // The source chosen in Length is still held after the switch to Масса.
    QCOMPARE(window_->fromUnit(), test::NameInRun(u"Метр", window_->fromUnit()));
    pressConvert();
    QCOMPARE(boxes_.boxes.size(), 1);
    // A choice left from another category counts as no choice, so the press asks for units.
    QCOMPARE(boxes_.boxes[0].text, ChooseUnits());

    // With only the target chosen, an edit converts nothing either.
    chooseUnit("To", 2);
    type(u"5"_qs);
    QCOMPARE(result()->text(), QString());
    QCOMPARE(boxes_.boxes.size(), 1);
}

void ConvertingTest::hoverMarkerFollowsThePointer() {
    QWidget* hover = child(u"imgMenuItemHover"_qs);
    QVERIFY(!hover->isVisible());
    for (int row = 0; row < convert::kCategoryCount; ++row) {
        QTest::mouseMove(menuLabel(row), QPoint(10, 5));
        // Each label lights the hover marker at its own row, in twips: row 11 is 1260 + 3960 =
        // 5220.
        QVERIFY(hover->isVisible());
        QCOMPARE(hover->y() * 15, 1260 + 360 * row);
    }
    // The strip of bare window between two labels hides it; the marker's own margin,
    // the heading and the panels do not.
    QWidget* first = menuLabel(0);
    QTest::mouseMove(first, QPoint(10, 5));
    // 2 px below the first label falls inside the hover marker's margin, so the marker stays.
    QTest::mouseMove(window_.get(), QPoint(first->x() + 10, first->geometry().bottom() + 2));
    QVERIFY(hover->isVisible());
    QTest::mouseMove(child(u"lblMenuCaption"_qs), QPoint(10, 5));
    QVERIFY(hover->isVisible());
    QTest::mouseMove(child(u"FrameConvertFrom"_qs), QPoint(100, 300));
    QVERIFY(hover->isVisible());
    // 2 px below the hover marker is bare window between labels, which hides it; the selected
    // marker stays shown.
    QTest::mouseMove(window_.get(), QPoint(first->x() + 10, hover->geometry().bottom() + 2));
    QVERIFY(!hover->isVisible());
    QVERIFY(child(u"imgMenuItemSelect"_qs)->isVisible());
}

void ConvertingTest::selectedMarkerMovesAtThePress() {
    QWidget* selected = child(u"imgMenuItemSelect"_qs);
    clickCategory(6);
    // Row 6 puts the selected marker at 1260 + 360 * 6 = 3420.
    QCOMPARE(selected->y() * 15, 3420);
    QCOMPARE(window_->currentCategory(), u"mtTemperature"_qs);

    // Pressed on Объем, released outside: the marker moved, the category did not.
    QWidget* volume = menuLabel(2);
    QTest::mouseMove(volume);
    QTest::mousePress(volume, Qt::LeftButton);
    // The release lands 40 px to the right of the label, so no click happens.
    QTest::mouseRelease(volume, Qt::LeftButton, {}, QPoint(volume->width() + 40, 5));
    // The press alone moved the marker to row 2, 1260 + 720 = 1980, while the category stayed
    // Temperature.
    QCOMPARE(selected->y() * 15, 1980);
    QCOMPARE(window_->currentCategory(), u"mtTemperature"_qs);
    // The lists still show Temperature's units, which leave slot 6 hidden.
    QVERIFY(!unit("From", 6)->isVisible());
}

// Every button presses a label (the selected marker moves), as the toolbar's areas;
// only the primary button's click chooses its category.
void ConvertingTest::onlyThePrimaryButtonChoosesACategory_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("category");
    QTest::newRow("primary") << Qt::LeftButton << u"mtTemperature"_qs;
    QTest::newRow("right") << Qt::RightButton << u"mtLenght"_qs;
    QTest::newRow("middle") << Qt::MiddleButton << u"mtLenght"_qs;
}

void ConvertingTest::onlyThePrimaryButtonChoosesACategory() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, category);
    // Each row starts from the opening category, "mtLenght".
    QCOMPARE(window_->currentCategory(), u"mtLenght"_qs);
    QWidget* label = menuLabel(6);
    QTest::mouseMove(label);
    QTest::mouseClick(label, button);
    // Every button moves the selected marker to row 6, 3420 twips, whether or not the category
    // changes.
    QCOMPARE(child(u"imgMenuItemSelect"_qs)->y() * 15, 3420);
    QCOMPARE(window_->currentCategory(), category);
}

void ConvertingTest::pressWithoutAMoveMarksItsOwnLabel_data() {
    QTest::addColumn<int>("hovered");
    QTest::addColumn<int>("pressed");
    // As after a menu or a message box closed with the pointer already on the label:
    // the label sees the press with no move before it.
    QTest::newRow("Длина hovered, Давление pressed") << 0 << 4;
    QTest::newRow("Углы hovered, Масса pressed") << 11 << 1;
    QTest::newRow("nothing hovered, Температура pressed") << -1 << 6;
}

void ConvertingTest::pressWithoutAMoveMarksItsOwnLabel() {
    QFETCH(int, hovered);
    QFETCH(int, pressed);
    QWidget* hover = child(u"imgMenuItemHover"_qs);
    if (hovered >= 0) {
        // A hovered row of -1 skips the move, so no label was entered before the press.
        QTest::mouseMove(menuLabel(hovered), QPoint(10, 5));
        QCOMPARE(hover->y() * 15, 1260 + 360 * hovered);
    }
    QWidget* label = menuLabel(pressed);
    const QPoint at(10, 5);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The press and release go straight to the label with no move before them. The release's
        // held buttons are NoButton, since none is held once it is released.
        QMouseEvent event(type, at, label->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(label, &event);
    }
    QCOMPARE(window_->currentCategory(), QString::fromUtf16(CategoryAt(pressed).id));
    QCOMPARE(child(u"imgMenuItemSelect"_qs)->y() * 15, 1260 + 360 * pressed);
    // One row lit: the hover marker is hidden, or stands behind the selected one.
    QVERIFY(!hover->isVisible() || hover->y() * 15 == 1260 + 360 * pressed);
}

void ConvertingTest::wholeButtonChoosesTheUnit_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QPoint>("at"); // x from the left, or from the right when negative
    QTest::newRow("Фут, 100 px in") << u"From"_qs << 6 << QPoint(100, 8);
    // -1 counts from the right: -1 + 193 = 192, the button's last pixel.
    QTest::newRow("Метр, at the right end") << u"To"_qs << 1 << QPoint(-1, 8);
    // y 0 is the top pixel row, and y 15 in the next row is near the bottom of the 17 rows.
    QTest::newRow("Ангстрем, right end, top row") << u"From"_qs << 20 << QPoint(-1, 0);
    QTest::newRow("Дюйм, past the caption, bottom row") << u"To"_qs << 4 << QPoint(150, 15);
    QTest::newRow("Миллиметр, on the indicator") << u"From"_qs << 2 << QPoint(7, 8);
}

void ConvertingTest::wholeButtonChoosesTheUnit() {
    QFETCH(QString, list);
    QFETCH(int, slot);
    QFETCH(QPoint, at);
    QRadioButton* button = unit(qPrintable(list), slot);
    // 2895 x 255 twips.
    QCOMPARE(button->size(), QSize(193, 17));
    if (at.x() < 0) {
        at.rx() += button->width();
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    QVERIFY(button->isChecked());
    // The window keeps the stored name, the one StoredNameAt gives, whatever caption the list
    // shows.
    QCOMPARE(list == u"From"_qs ? window_->fromUnit() : window_->toUnit(),
             StoredNameAt(window_->currentCategory(), slot));
}

void ConvertingTest::arrowKeysChooseTheUnit_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("chosen"); // 0: nothing chosen yet
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    // Arrow keys move the focus and check the button they land on. Down and Right go forward and
    // Up and Left go back, with or without an earlier choice.
    QTest::newRow("nothing chosen, down") << u"From"_qs << 0 << 1 << int(Qt::Key_Down) << 2;
    QTest::newRow("nothing chosen, right") << u"To"_qs << 0 << 5 << int(Qt::Key_Right) << 6;
    QTest::newRow("nothing chosen, up") << u"To"_qs << 0 << 9 << int(Qt::Key_Up) << 8;
    QTest::newRow("nothing chosen, left") << u"From"_qs << 0 << 4 << int(Qt::Key_Left) << 3;
    QTest::newRow("chosen, down") << u"From"_qs << 3 << 3 << int(Qt::Key_Down) << 4;
    QTest::newRow("chosen, up") << u"To"_qs << 7 << 7 << int(Qt::Key_Up) << 6;
    // The list wraps: Down from slot 20 reaches slot 1, and Left from slot 1 reaches slot 20.
    QTest::newRow("round from the last") << u"From"_qs << 0 << 20 << int(Qt::Key_Down) << 1;
    QTest::newRow("round from the first") << u"To"_qs << 1 << 1 << int(Qt::Key_Left) << 20;
}

void ConvertingTest::arrowKeysChooseTheUnit() {
    QFETCH(QString, list);
    QFETCH(int, chosen);
    QFETCH(int, focused);
    QFETCH(int, key);
    QFETCH(int, expected);
    const char* side = list == u"From"_qs ? "From" : "To";
    if (chosen > 0) {
        chooseUnit(side, chosen);
    }
    // Tab focus reason, as when the list is reached from the keyboard.
    unit(side, focused)->setFocus(Qt::TabFocusReason);
    QVERIFY(unit(side, focused)->hasFocus());
    QTest::keyClick(unit(side, focused), Qt::Key(key));
    QRadioButton* target = unit(side, expected);
    // The focus and the check move together to the expected slot.
    QVERIFY(target->hasFocus());
    QVERIFY(target->isChecked());
    QCOMPARE(list == u"From"_qs ? window_->fromUnit() : window_->toUnit(),
             StoredNameAt(window_->currentCategory(), expected));
}

void ConvertingTest::categoryClickClosesSettingsWithoutStoring() {
    // The settings panel replaces the conversion panel.
    window_->OpenSettingsPanel();
    QVERIFY(child(u"picProgramSettings"_qs)->isVisible());
    QVERIFY(!child(u"picConvert"_qs)->isVisible());
    auto* topMost = child<QCheckBox>(u"chkTopMost"_qs);
    // The click lands 6 px in at half height, on the box's indicator.
    QTest::mouseClick(topMost, Qt::LeftButton, {}, QPoint(6, topMost->height() / 2));
    QVERIFY(topMost->isChecked());

    // Row 6 closes the settings and shows the conversion panel with Temperature's units, Цельсий
    // first.
    clickCategory(6);
    QVERIFY(child(u"picConvert"_qs)->isVisible());
    QVERIFY(!child(u"picProgramSettings"_qs)->isVisible());
    QCOMPARE(unit("From", 1)->text(), test::NameInRun(u"Цельсий", unit("From", 1)->text()));
    QVERIFY(topMost->isChecked());
    // The checkbox stays checked on the hidden panel, but kTopMost was never written: closing by a
    // category click stores nothing.
    QCOMPARE(prefs::ReadPreference(prefs::kTopMost), std::nullopt);
}

void ConvertingTest::byteToKilobyte() {
    // Row 9 is the Information category.
    clickCategory(9);
    chooseUnit("From", 2);
    chooseUnit("To", 3);
    QCOMPARE(unit("From", 2)->text(), test::NameInRun(u"Байт", unit("From", 2)->text()));
    QCOMPARE(unit("To", 3)->text(), test::NameInRun(u"Килобайт", unit("To", 3)->text()));
    pressConvert();
    // With the stored rounding, 1 Байт shows as 0.001 Килобайт.
    QCOMPARE(result()->text(), Local(u"0,001"_qs));
    prefs::WritePreference(prefs::kRoundResult, u"0"_qs);
    pressConvert();
    // With kRoundResult set to "0", the same press shows 1/1024 = 0.0009765625 unrounded. The
    // preference is read again at each Convert, without reopening the window.
    QCOMPARE(result()->text(), Local(u"0,0009765625"_qs));
}

void ConvertingTest::convertsUnderEnglishNames() {
    // The lists and the menu show the English names, and a unit chosen by its English
    // caption converts as its stored name does.
    closeFixture(false);
    // Installing a language only takes effect for a window opened afterwards, hence the close and
    // reopen around it.
    QVERIFY(language::Install(language::Language::English));
    openFixture();
    QCOMPARE(menuLabel(9)->property("text").toString(), u"Information"_qs);
    clickCategory(9);
    chooseUnit("From", 2);
    chooseUnit("To", 3);
    QCOMPARE(unit("From", 2)->text(), u"Byte"_qs);
    QCOMPARE(unit("To", 3)->text(), u"Kibibyte"_qs);
    // resultShown carries the unit the result is spoken with as its second argument.
    QSignalSpy shown(window_.get(), &ui::frmMain::resultShown);
    pressConvert();
    const QString converted = result()->text();
    // The result is spoken with the unit as the list shows it.
    const QString spokenUnit = shown.isEmpty() ? QString() : shown.front().at(1).toString();
    // Russian is restored before any comparison, so a failing QCOMPARE, which returns from the
    // function, cannot leave English installed for the next test.
    closeFixture(false);
    QVERIFY(language::Install(language::Language::Russian));
    openFixture();
    QCOMPARE(converted, Local(u"0,001"_qs));
    // The English caption "Kibibyte" is spoken, while the value 0.001 matches the Russian run's
    // rounded Килобайт result.
    QCOMPARE(spokenUnit, u"Kibibyte"_qs);
}

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ConvertingTest)
#include "test_converting.moc"

// What a screen reader finds in the windows: the accessible tree walked from the main
// window (every node's parent and index agree with the walk), the names, roles and
// states of a table of controls, the unit slots in use only, the About window's links,
// and the "press" action of the mouse-only controls.

#include "support/Controls.h"
#include "support/MainWindowFixture.h"
#include "support/RecordingShellOpener.h"
#include "support/RunLanguage.h"
#include "ui/about/frmAbout.h"
#include "ui/main/CategoryMenu.h"
#include "ui/main/frmMain.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace uc;

namespace {

// Stands for the category menu, which is an object of the window but no widget.
const QString kMenu = u"(category menu)"_qs;

// One visited interface and the one it was reached from; for the root, the parent it reports
// itself.
struct Node {
    QAccessibleInterface* iface;
    QAccessibleInterface* parent;
};

// Every interface below `root`, depth first, checking on the way that each child names
// the node it was reached from as its parent and is found at its index there.
QList<Node> Walk(QAccessibleInterface* root) {
    // The root enters the list paired with the parent it reports, so callers can treat it like any
    // other node.
    QList<Node> nodes{Node{root, root->parent()}};
    // The list grows while it is read: each node's children are appended at its end, so every node
    // is visited once and all of a node's children come before their own children.
    for (qsizetype next = 0; next < nodes.size(); ++next) {
        QAccessibleInterface* node = nodes[next].iface;
        for (int index = 0; index < node->childCount(); ++index) {
            QAccessibleInterface* child = node->child(index);
            if (child == nullptr) {
                qWarning("a null child at %d of %s", index,
                         qPrintable(node->text(QAccessible::Name)));
                // Any null child or broken link back makes the whole walk empty, so the callers'
                // checks fail rather than pass over the break: treeIsConsistent's count, inTree's
                // search.
                return {};
            }
            if (child->parent() != node || node->indexOfChild(child) != index) {
                qWarning("%s does not lead back to its parent %s",
                         qPrintable(child->text(QAccessible::Name)),
                         qPrintable(node->text(QAccessible::Name)));
                return {};
            }
            nodes.append(Node{child, node});
        }
    }
    return nodes;
}

} // namespace

// Each function runs against a fresh main window over a temporary store, with every announcement
// of the window recorded from init() on.
class AccessibilityTest : public QObject, protected test::MainWindowFixture {
    Q_OBJECT

private slots:
    // Declared first, so QTest runs it before the other test functions; init() and cleanup() are
    // found by name wherever they stand.
    void noRussianLeftInEnglish();
    void init();
    void cleanup();

    void treeIsConsistent();
    void controls_data();
    void controls();
    void onlyTheSlotsInUse_data();
    void onlyTheSlotsInUse();
    void selectedItemFollowsTheCategory();
    void press_data();
    void press();
    void aboutLinks_data();
    void aboutLinks();
    void unitChosenAnyWay_data();
    void unitChosenAnyWay();
    void unitButtonsNameTheirList_data();
    void unitButtonsNameTheirList();
    void categoryChangeIsAnnounced();
    void categoryChangeSaysTheFocusedUnit_data();
    void categoryChangeSaysTheFocusedUnit();
    void focusStaysInTheListWhenItsUnitHides_data();
    void focusStaysInTheListWhenItsUnitHides();
    void hiddenUnitRefusesActions_data();
    void hiddenUnitRefusesActions();
    void resultIsAnnounced();
    void aboutTextsCarryTheAddresses();

private:
    // Resolves a row's control name: the menu marker to the category menu, "frmMain" to the window
    // itself, any other name through test::Control.
    QObject* object(const QString& name) const {
        if (name == kMenu) {
            return window_->findChild<ui::CategoryMenu*>();
        }
        return name == u"frmMain" ? window_.get() : test::Control(window_.get(), name);
    }
    QAccessibleInterface* iface(const QString& name) const {
        return QAccessible::queryAccessibleInterface(object(name));
    }
    // The main window's own interface, from which every walk in the tree checks starts.
    QAccessibleInterface* root() const {
        return QAccessible::queryAccessibleInterface(window_.get());
    }
    bool inTree(const QObject* target) const;
    QStringList announced();
    // The category of menu row `row` (from 1) as the window names it.
    QString category(int row, QStringView russian) const {
        // Row 2 looks up lblMenu02: the number is padded to two digits.
        return test::NameInRun(
            russian, test::Control(window_.get(), u"lblMenu%1"_qs.arg(row, 2, 10, QLatin1Char('0')))
                         ->property("text")
                         .toString());
    }

    // Made in init(), once the window and its Announcer exist; optional because the spy needs the
    // object at construction.
    std::optional<QSignalSpy> announcements_;
};

void AccessibilityTest::init() {
    openFixture();
    // The spy keeps one argument list per announced(QString) signal; announced() reads and empties
    // it.
    announcements_.emplace(window_->findChild<QObject*>(u"Announcer"_qs),
                           SIGNAL(announced(QString)));
}

void AccessibilityTest::cleanup() {
    // True: in these functions any message box is a fault.
    closeFixture(true);
}

// Reachable means found by the walk from the main window, not merely having an interface.
bool AccessibilityTest::inTree(const QObject* target) const {
    for (const Node& node : Walk(root())) {
        if (node.iface->object() == target) {
            return true;
        }
    }
    return false;
}

void AccessibilityTest::treeIsConsistent() {
    const QList<Node> nodes = Walk(root());
    // A broken walk returns an empty list and fails here too.
    QVERIFY(nodes.size() > 60);
    // No node without a name on the way to a control: panes the user meets are named.
    for (const Node& node : nodes) {
        const QAccessible::Role role = node.iface->role();
        // Only these roles must carry a name; static texts, panes and other roles may go unnamed.
        if (role == QAccessible::PushButton || role == QAccessible::ButtonMenu ||
            role == QAccessible::RadioButton || role == QAccessible::CheckBox ||
            role == QAccessible::EditableText || role == QAccessible::ListItem ||
            role == QAccessible::List || role == QAccessible::Grouping) {
            QVERIFY2(!node.iface->text(QAccessible::Name).isEmpty(),
                     qPrintable(node.iface->object()->objectName()));
        }
    }
}

void AccessibilityTest::controls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QStringList>("actions");

    // A row's states list names state flags; its actions list names actions that must be offered.
    const QStringList none;
    const QStringList press{QAccessibleActionInterface::pressAction()};
    QTest::newRow("window") << u"frmMain"_qs << QString() << int(QAccessible::Window)
                            << u"Quillmore Unit Converter 3.5"_qs << QString() << none << none;
    QTest::newRow("category menu")
        << kMenu << u"frmMain"_qs << int(QAccessible::List)
        << test::InRunLanguage(u"Область величин", u"Categories") << QString() << none << none;
    // Length, row 1, is the current category at start, so it alone is selected; Температура, row
    // 7, is only selectable.
    QTest::newRow("current category")
        << u"lblMenu01"_qs << kMenu << int(QAccessible::ListItem) << u"Длина"_qs << QString()
        << QStringList{"selectable", "selected"} << press;
    QTest::newRow("other category")
        << u"lblMenu07"_qs << kMenu << int(QAccessible::ListItem) << u"Температура"_qs << QString()
        << QStringList{"selectable"} << press;
    // The Internet resources control opens a menu, so it is a ButtonMenu with hasPopup and offers
    // both press and showMenu.
    QTest::newRow("Internet resources")
        << u"imgInternetResources"_qs << u"frmMain"_qs << int(QAccessible::ButtonMenu)
        << test::InRunLanguage(u"Показать дополнительное меню", u"Show more commands") << QString()
        << QStringList{"hasPopup"}
        << QStringList{QAccessibleActionInterface::pressAction(),
                       QAccessibleActionInterface::showMenuAction()};
    QTest::newRow("settings") << u"imgSettings"_qs << u"frmMain"_qs << int(QAccessible::PushButton)
                              << test::InRunLanguage(u"Настройка параметров программы",
                                                     u"Program settings")
                              << QString() << none << press;
    QTest::newRow("about") << u"imgAbout"_qs << u"frmMain"_qs << int(QAccessible::PushButton)
                           << test::InRunLanguage(u"Информация о программе", u"About the program")
                           << QString() << none << press;
    // The quantity can take the focus; the result below is read-only.
    QTest::newRow("quantity") << u"txtFrom"_qs << u"FrameMain"_qs << int(QAccessible::EditableText)
                              << test::InRunLanguage(u"Количество величин", u"Quantity")
                              << QString() << QStringList{"focusable"} << none;
    QTest::newRow("result") << u"txtTo"_qs << u"FrameMain"_qs << int(QAccessible::EditableText)
                            << test::InRunLanguage(u"Результат", u"Result") << QString()
                            << QStringList{"readOnly"} << none;
    // The quantity frame is a grouping inside picConvert whose name is its caption, colon
    // included.
    QTest::newRow("quantity frame")
        << u"FrameMain"_qs << u"picConvert"_qs << int(QAccessible::Grouping)
        << test::InRunLanguage(u"Количество величин:", u"Quantity:") << QString() << none << none;
    QTest::newRow("source unit") << u"optFrom01"_qs << u"picFrom"_qs
                                 << int(QAccessible::RadioButton) << u"Метр"_qs << QString()
                                 << QStringList{"checkable"} << none;
    QTest::newRow("target unit") << u"optTo02"_qs << u"picTo"_qs << int(QAccessible::RadioButton)
                                 << u"Миллиметр"_qs << QString() << QStringList{"checkable"}
                                 << none;
    QTest::newRow("convert") << u"cmdConvert"_qs << u"frmMain"_qs << int(QAccessible::PushButton)
                             << test::InRunLanguage(u"Конвертировать", u"Convert") << QString()
                             << none << none;
    // Behind the converter panel until the settings panel is opened.
    QTest::newRow("settings box") << u"chkTopMost"_qs << u"FrameSettingsGeneral"_qs
                                  << int(QAccessible::CheckBox)
                                  << test::InRunLanguage(u"Поверх всех окон", u"Always on top")
                                  << QString() << QStringList{"invisible"} << none;
    // The version label's text is the same in both languages.
    QTest::newRow("version") << u"lblVersion"_qs << u"frmMain"_qs << int(QAccessible::StaticText)
                             << u"v.3.5.1 build 205."_qs << QString() << none << none;
    // The markers only draw: not in the tree at all.
    QTest::newRow("selected marker")
        << u"imgMenuItemSelect"_qs << QString() << -1 << QString() << QString() << none << none;
    QTest::newRow("hover marker") << u"imgMenuItemHover"_qs << QString() << -1 << QString()
                                  << QString() << none << none;
}

void AccessibilityTest::controls() {
    QFETCH(QString, control);
    QFETCH(QString, parent);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QStringList, states);
    QFETCH(QStringList, actions);

    QObject* target = object(control);
    // Controls outside the tree are checked for that alone.
    if (role < 0) {
        QVERIFY(!inTree(target));
        return;
    }
    // Found in the walk first, so an interface that exists but hangs off the tree fails here.
    QVERIFY(inTree(target));
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(target);
    QVERIFY(node != nullptr && node->isValid());
    QCOMPARE(int(node->role()), role);
    // Units and categories: names from the unit tables (see NameInRun).
    if (control.startsWith(u"lblMenu") || control.startsWith(u"opt")) {
        name = test::NameInRun(name, target->property("text").toString());
    }
    QCOMPARE(node->text(QAccessible::Name), name);
    QCOMPARE(node->text(QAccessible::Description), description);
    // Only rows that give a parent check it; the window's own row gives none.
    if (!parent.isEmpty()) {
        QCOMPARE(node->parent()->object(), object(parent));
    }
    const QAccessible::State state = node->state();
    // These must be exactly as listed; the others only when listed.
    const std::pair<const char*, bool> exact[] = {
        {"selectable", bool(state.selectable)},
        {"selected", bool(state.selected)},
        {"hasPopup", bool(state.hasPopup)},
        {"invisible", bool(state.invisible)},
    };
    for (const auto& [flag, set] : exact) {
        QVERIFY2(set == states.contains(QLatin1String(flag)), flag);
    }
    const std::pair<const char*, bool> listed[] = {
        {"readOnly", bool(state.readOnly)},
        {"checkable", bool(state.checkable)},
        {"focusable", bool(state.focusable)},
    };
    for (const auto& [flag, set] : listed) {
        QVERIFY2(set || !states.contains(QLatin1String(flag)), flag);
    }
    QAccessibleActionInterface* actionInterface = node->actionInterface();
    const QStringList names =
        actionInterface == nullptr ? QStringList() : actionInterface->actionNames();
    // Listed actions must each be offered; others may be offered too.
    for (const QString& action : actions) {
        QVERIFY2(names.contains(action), qPrintable(names.join(u", ")));
    }
    if (actions.isEmpty()) {
        // With no actions listed, press may still come with push, radio and check buttons; on any
        // other role it must not be offered.
        QVERIFY(!names.contains(QAccessibleActionInterface::pressAction()) ||
                node->role() == QAccessible::PushButton ||
                node->role() == QAccessible::RadioButton || node->role() == QAccessible::CheckBox);
    }
}

// menuRow counts from 0 for Choose(); units is how many slots each list must then expose, and
// lastName, when given, the last one's Russian name.
void AccessibilityTest::onlyTheSlotsInUse_data() {
    QTest::addColumn<int>("menuRow");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("lastName");
    // Length's 20 slots are the most any row here asks for; Temperature's last unit is Кельвин.
    QTest::newRow("Length") << 0 << 20 << QString();
    QTest::newRow("Temperature") << 6 << 5 << u"Кельвин"_qs;
    QTest::newRow("Radioactivity") << 5 << 3 << QString();
    QTest::newRow("Area") << 3 << 11 << QString();
}

void AccessibilityTest::onlyTheSlotsInUse() {
    QFETCH(int, menuRow);
    QFETCH(int, units);
    QFETCH(QString, lastName);
    // Through a category with fewer units first, so that the slots come back too.
    window_->findChild<ui::CategoryMenu*>()->Choose(5);
    window_->findChild<ui::CategoryMenu*>()->Choose(menuRow);
    for (const QString& panel : {u"picFrom"_qs, u"picTo"_qs}) {
        QAccessibleInterface* list = iface(panel);
        // Both lists, picFrom and picTo, are checked alike: the same count of visible, named radio
        // buttons.
        QCOMPARE(list->childCount(), units);
        for (int index = 0; index < units; ++index) {
            QAccessibleInterface* button = list->child(index);
            QCOMPARE(int(button->role()), int(QAccessible::RadioButton));
            QVERIFY(!button->text(QAccessible::Name).isEmpty());
            QVERIFY(!button->state().invisible);
        }
        if (!lastName.isEmpty()) {
            const QString shown = list->child(units - 1)->text(QAccessible::Name);
            QCOMPARE(shown, test::NameInRun(lastName, shown));
        }
        // Nothing past the last slot in use: the hidden buttons are not children at all.
        QCOMPARE(list->child(units), nullptr);
    }
}

// Rows are read from the menu's accessible list, from 0: lblMenu11 is row 10, and Ctrl+PageDown
// from there selects row 11.
void AccessibilityTest::selectedItemFollowsTheCategory() {
    QAccessibleInterface* list = iface(kMenu);
    auto selectedRows = [list] {
        QList<int> rows;
        for (int row = 0; row < list->childCount(); ++row) {
            if (list->child(row)->state().selected) {
                rows.append(row);
            }
        }
        return rows;
    };
    // At start Length, row 0, is the only selected row.
    QCOMPARE(selectedRows(), QList<int>{0});
    QTest::mouseClick(test::Control(window_.get(), u"lblMenu11"_qs), Qt::LeftButton);
    QCOMPARE(window_->currentCategory(), u"mtTime"_qs);
    QCOMPARE(selectedRows(), QList<int>{10});
    QTest::keyClick(window_.get(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(selectedRows(), QList<int>{11});
}

// Each row presses a mouse-only control through its press action and names the category that must
// hold afterwards and what must be shown, if anything.
void AccessibilityTest::press_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("shown");
    QTest::newRow("category item") << u"lblMenu07"_qs << u"mtTemperature"_qs << QString();
    QTest::newRow("settings") << u"imgSettings"_qs << u"mtLenght"_qs << u"picProgramSettings"_qs;
    QTest::newRow("Internet resources")
        << u"imgInternetResources"_qs << u"mtLenght"_qs << u"mnuIRes"_qs;
    QTest::newRow("about") << u"imgAbout"_qs << u"mtLenght"_qs << u"frmAbout"_qs;
}

void AccessibilityTest::press() {
    QFETCH(QString, control);
    QFETCH(QString, category);
    QFETCH(QString, shown);
    // The fixture's guard is told to expect modal dialogs, since the About row opens one; it
    // closes it and notes its object name in shown.
    test::ModalGuard& closer = *guard_;
    closer.ExpectModals();
    QAccessibleActionInterface* actions = iface(control)->actionInterface();
    QVERIFY(actions != nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The About dialog is caught by the guard, the menu is checked and closed here, a panel just
    // has to become visible.
    if (shown == u"frmAbout") {
        QTRY_COMPARE(closer.shown, QStringList{shown});
    } else if (shown == u"mnuIRes") {
        auto* menu = test::Control<QMenu>(window_.get(), shown);
        QTRY_VERIFY(menu->isVisible());
        // The menu opens at a fixed point of the window: 3600 / 15 = 240 and 430 / 15 = 28.67,
        // rounded to 29, give (240, 29) in window coordinates.
        QCOMPARE(menu->pos(),
                 window_->mapToGlobal(QPoint(qRound(3600 / 15.0), qRound(430 / 15.0))));
        menu->close();
    } else if (!shown.isEmpty()) {
        QTRY_VERIFY(test::Control(window_.get(), shown)->isVisible());
    }
    // Only the category row changes the category; the other three leave Length, named mtLenght, in
    // place.
    QCOMPARE(window_->currentCategory(), category);
    if (control.startsWith(u"lblMenu")) {
        // As a click does: the selected marker moved onto the label too.
        QCOMPARE(test::Control(window_.get(), u"imgMenuItemSelect"_qs)->y(),
                 qRound(ui::CategoryMenu::MarkerTop(control.right(2).toInt() - 1) / 15.0));
        QVERIFY(iface(control)->state().selected);
    }
}

void AccessibilityTest::aboutLinks_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::newRow("e-mail") << u"Hyperlink1"_qs << u"author@example.org"_qs
                            << u"mailto:author@example.org"_qs;
    QTest::newRow("home page") << u"Hyperlink2"_qs << u"https://www.example.org/"_qs
                               << u"https://www.example.org/"_qs;
}

// The About window is made over the main window but not shown; its links are reached through the
// dialog's own tree.
void AccessibilityTest::aboutLinks() {
    QFETCH(QString, link);
    QFETCH(QString, name);
    QFETCH(QString, address);
    // The recorder takes the address that the press action opens.
    test::RecordingShellOpener opener;
    ui::frmAbout about(window_.get());
    QWidget* target = test::Control(&about, link);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(target);
    QCOMPARE(int(node->role()), int(QAccessible::Link));
    QCOMPARE(node->text(QAccessible::Name), name);
    QCOMPARE(node->text(QAccessible::Description), address);
    // A link is a leaf: its text is its name and nothing beneath it is exposed.
    QCOMPARE(node->childCount(), 0);
    // Reached from the dialog.
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&about);
    bool found = false;
    // Searched by interface, so the link must be reached through the dialog's walk and not only
    // queried directly.
    for (const Node& each : Walk(dialog)) {
        found = found || each.iface == node;
    }
    QVERIFY(found);

    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // QTRY waits for the press to be carried out; exactly one address must be recorded.
    QTRY_COMPARE(opener.addresses, QList<QString>{address});
}

void AccessibilityTest::unitChosenAnyWay_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("chosenBefore");
    // Four ways by two starting states make eight rows, such as "keys, nothing before".
    for (const char* way : {"mouse", "keys", "toggle action", "press action"}) {
        QTest::addRow("%s, Миллиметр before", way) << QString::fromLatin1(way) << true;
        QTest::addRow("%s, nothing before", way) << QString::fromLatin1(way) << false;
    }
}

void AccessibilityTest::unitChosenAnyWay() {
    QFETCH(QString, way);
    QFETCH(bool, chosenBefore);
    auto* source = test::Control<QRadioButton>(window_.get(), u"optFrom01"_qs);
    auto* before = test::Control<QRadioButton>(window_.get(), u"optTo02"_qs);
    auto* target = test::Control<QRadioButton>(window_.get(), u"optTo03"_qs);
    // Slot 3 of the target list holds Сантиметр in Length, the category the window starts in.
    QCOMPARE(target->text(), test::NameInRun(u"Сантиметр", target->text()));
    source->setFocus(Qt::TabFocusReason);
    // Метр is chosen first in the source list, so that a target choice is all the conversion
    // lacks.
    QTest::keyClick(source, Qt::Key_Space);
    if (chosenBefore) {
        before->setFocus(Qt::TabFocusReason);
        // With chosenBefore, Миллиметр is checked first, so the chosen way must move the choice
        // within the target list.
        QTest::keyClick(before, Qt::Key_Space);
        QCOMPARE(window_->toUnit(), test::NameInRun(u"Миллиметр", window_->toUnit()));
    }

    if (way == u"mouse") {
        // Clicked at (7, 7), inside the button, as the other clicks on unit buttons are.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(7, 7));
    } else if (way == u"keys") {
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key_Space);
    } else {
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(target)->actionInterface();
        QVERIFY(actions != nullptr);
        // Both assistive actions must check the button just as a mouse click or Space does.
        const QString action = way == u"toggle action" ? QAccessibleActionInterface::toggleAction()
                                                       : QAccessibleActionInterface::pressAction();
        actions->doAction(action);
    }
    // QTRY, since press clicks the button only after an animation.
    QTRY_VERIFY(target->isChecked());

    auto* quantity = test::Control<QLineEdit>(window_.get(), u"txtFrom"_qs);
    quantity->selectAll();
    // Typing 2 over the selected quantity: 2 metres give 200 centimetres, which shows the target
    // became Сантиметр and not the earlier Миллиметр.
    QTest::keyClicks(quantity, u"2"_qs);
    // A box here would mean the conversion was refused; its text is shown on failure.
    QVERIFY2(boxes_.boxes.isEmpty(), qPrintable(boxes_.boxes.value(0).text));
    QCOMPARE(test::Control<QLineEdit>(window_.get(), u"txtTo"_qs)->text(), u"200"_qs);
    QCOMPARE(window_->toUnit(), test::NameInRun(u"Сантиметр", window_->toUnit()));
}

// Buttons from both lists, at first, middle and last slots.
void AccessibilityTest::unitButtonsNameTheirList_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("caption");
    QTest::newRow("source, first")
        << u"optFrom01"_qs << u"FrameConvertFrom"_qs << test::InRunLanguage(u"Из:", u"From:");
    QTest::newRow("source, last") << u"optFrom20"_qs << u"FrameConvertFrom"_qs
                                  << test::InRunLanguage(u"Из:", u"From:");
    QTest::newRow("target, first")
        << u"optTo01"_qs << u"FrameConvertTo"_qs << test::InRunLanguage(u"В:", u"To:");
    QTest::newRow("target, middle")
        << u"optTo11"_qs << u"FrameConvertTo"_qs << test::InRunLanguage(u"В:", u"To:");
}

void AccessibilityTest::unitButtonsNameTheirList() {
    QFETCH(QString, button);
    QFETCH(QString, frame);
    QFETCH(QString, caption);
    QAccessibleInterface* node = iface(button);
    // Labelled by its list's frame, so that the two lists do not sound alike.
    const auto labels = node->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0].first->object(), object(frame));
    QCOMPARE(labels[0].first->text(QAccessible::Name), caption);
    QCOMPARE(labels[0].second, QAccessible::Label);
    // Still a radio button that reads its unit and whether it is chosen.
    auto* radio = test::Control<QRadioButton>(window_.get(), button);
    QCOMPARE(int(node->role()), int(QAccessible::RadioButton));
    QCOMPARE(node->text(QAccessible::Name), radio->text());
    QVERIFY(node->state().checkable);
    // Unchecked at start and checked once clicked, so the accessible state follows the real
    // button.
    QVERIFY(!node->state().checked);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, 7));
    QVERIFY(node->state().checked);
}

// The texts that the window's announcer said since the last call.
QStringList AccessibilityTest::announced() {
    QStringList texts;
    // Each recorded signal's first argument is the announced text.
    for (const QList<QVariant>& call : std::as_const(*announcements_)) {
        texts.append(call.at(0).toString());
    }
    announcements_->clear();
    return texts;
}

void AccessibilityTest::categoryChangeIsAnnounced() {
    auto* quantity = test::Control(window_.get(), u"txtFrom"_qs);
    quantity->setFocus();

    // Ctrl+PageDown from Длина, row 1, moves to row 2, Масса.
    QTest::keyClick(quantity, Qt::Key_PageDown, Qt::ControlModifier);
    // The focus stays where it was; a notification of the window says the category.
    QCOMPARE(announced(), QStringList{category(2, u"Масса")});
    QCOMPARE(QApplication::focusWidget(), quantity);
    QAccessibleInterface* notification = nullptr;
    // The window's children are searched for the notification role; if more than one had it, the
    // last would be kept.
    for (int index = 0; index < root()->childCount(); ++index) {
        if (root()->child(index)->role() == QAccessible::Notification) {
            notification = root()->child(index);
        }
    }
    QVERIFY(notification != nullptr);
    QCOMPARE(notification->text(QAccessible::Name), category(2, u"Масса"));
    // The notification is not invisible, so a screen reader can reach it.
    QVERIFY(!notification->state().invisible);

    // The same category again keeps the category but empties both lists' choices and
    // the result: that is said too.
    QTest::mouseClick(test::Control(window_.get(), u"lblMenu02"_qs), Qt::LeftButton);
    QCOMPARE(announced(), QStringList{category(2, u"Масса")});
    // Clicks and the assistive tool's "press" tell as the keys do.
    QTest::mouseClick(test::Control(window_.get(), u"lblMenu07"_qs), Qt::LeftButton);
    iface(u"lblMenu11"_qs)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // One announcement per change, in order: row 7 by a click, then row 11 by the press action.
    QCOMPARE(announced(), (QStringList{category(7, u"Температура"), category(11, u"Время")}));
}

void AccessibilityTest::categoryChangeSaysTheFocusedUnit_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("list");
    QTest::newRow("source list") << u"optFrom02"_qs << test::InRunLanguage(u"Из:", u"From:");
    // One focused button in each list: the announcement must name the right list.
    QTest::newRow("target list") << u"optTo05"_qs << test::InRunLanguage(u"В:", u"To:");
}

// The focused unit button keeps the focus through a category change, but its caption
// becomes another unit's; nothing else would tell the user which unit Space now chooses.
void AccessibilityTest::categoryChangeSaysTheFocusedUnit() {
    QFETCH(QString, button);
    QFETCH(QString, list);
    auto* focused = test::Control<QRadioButton>(window_.get(), button);
    focused->setFocus(Qt::TabFocusReason);
    const QString before = focused->text();

    // Ctrl+PageUp moves from row 1 to row 12, Углы.
    QTest::keyClick(focused, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(window_->currentCategory(), u"mtAngles"_qs);
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(focused->text() != before);
    // With a unit button focused the text is the category, a full stop, the list's caption and the
    // button's new caption, such as "Углы. В: " followed by the unit.
    QCOMPARE(announced(),
             QStringList{category(12, u"Углы") + u". "_qs + list + u' ' + focused->text()});

    // The focus elsewhere: the category alone.
    test::Control(window_.get(), u"txtFrom"_qs)->setFocus();
    // Ctrl+PageDown moves from row 12 to row 1, Длина, and the text is the category alone.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(announced(), QStringList{category(1, u"Длина")});
}

void AccessibilityTest::focusStaysInTheListWhenItsUnitHides_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<bool>("chosen");
    // Давление's seventh unit, with Радиоактивность (three units) next.
    QTest::newRow("target list, chosen") << u"optTo07"_qs << u"optTo01"_qs << true;
    QTest::newRow("target list, only focused") << u"optTo07"_qs << u"optTo01"_qs << false;
    QTest::newRow("source list, chosen") << u"optFrom07"_qs << u"optFrom01"_qs << true;
}

void AccessibilityTest::focusStaysInTheListWhenItsUnitHides() {
    QFETCH(QString, button);
    QFETCH(QString, stop);
    QFETCH(bool, chosen);
    // Choose(4), counting from 0, opens Давление, the fifth row, where slot 7 of each list is in
    // use.
    window_->findChild<ui::CategoryMenu*>()->Choose(4);
    QCOMPARE(window_->currentCategory(), u"mtPressure"_qs);
    auto* focused = test::Control<QRadioButton>(window_.get(), button);
    focused->setFocus(Qt::TabFocusReason);
    if (chosen) {
        QTest::keyClick(focused, Qt::Key_Space);
        QVERIFY(focused->isChecked());
    }
    // Called only to drop what was announced so far.
    announced();

    // The next row, Радиоактивность, has three units, so slot 7 hides while it holds the focus.
    QTest::keyClick(focused, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(window_->currentCategory(), u"mtRadioActivity"_qs);
    QVERIFY(focused->isHidden());
    // On the list's Tab stop, which now holds the first unit, and said with the category.
    auto* first = test::Control<QRadioButton>(window_.get(), stop);
    // The focus moves to the first slot of the same list, a Tab stop, left unchecked even when the
    // hidden unit had been chosen.
    QCOMPARE(QApplication::focusWidget(), first);
    QCOMPARE(first->focusPolicy(), Qt::StrongFocus);
    QVERIFY(!first->isChecked());
    const QString list = button.startsWith(u"optFrom") ? test::InRunLanguage(u"Из:", u"From:")
                                                       : test::InRunLanguage(u"В:", u"To:");
    // Said as for a focused unit after a category change: category, list caption and the first
    // unit's caption.
    QCOMPARE(announced(),
             QStringList{category(6, u"Радиоактивность") + u". "_qs + list + u' ' + first->text()});
}

void AccessibilityTest::hiddenUnitRefusesActions_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
    QTest::newRow("press") << QAccessibleActionInterface::pressAction();
}

// An assistive tool may keep a unit button from before a category hid it.
void AccessibilityTest::hiddenUnitRefusesActions() {
    QFETCH(QString, action);
    auto* hidden = test::Control<QRadioButton>(window_.get(), u"optTo05"_qs);
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(hidden)->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // Row 5 leaves three units in each list, so optTo05 hides; its action interface was taken
    // before.
    window_->findChild<ui::CategoryMenu*>()->Choose(5);
    QVERIFY(hidden->isHidden());

    // A source unit is chosen, so a checked target would give a result below.
    QTest::mouseClick(test::Control(window_.get(), u"optFrom01"_qs), Qt::LeftButton, {},
                      QPoint(7, 7));
    actions->doAction(action);
    QTest::qWait(200); // "press" clicks after an animation
    QVERIFY(!hidden->isChecked());
    auto* quantity = test::Control<QLineEdit>(window_.get(), u"txtFrom"_qs);
    QTest::keyClicks(quantity, u"2"_qs);
    // An empty result and no message box: the typed 2 had no target to convert to.
    QCOMPARE(test::Control<QLineEdit>(window_.get(), u"txtTo"_qs)->text(), QString());
    QVERIFY(boxes_.boxes.isEmpty());
    // Once hidden the button offers no actions at all, though it offered toggle while shown.
    QCOMPARE(actions->actionNames(), QStringList());
}

// Метр to Миллиметр, so each typed quantity converts at a factor of 1000.
void AccessibilityTest::resultIsAnnounced() {
    auto* quantity = test::Control<QLineEdit>(window_.get(), u"txtFrom"_qs);
    QTest::mouseClick(test::Control(window_.get(), u"optFrom01"_qs), Qt::LeftButton, {},
                      QPoint(7, 7));
    QTest::mouseClick(test::Control(window_.get(), u"optTo02"_qs), Qt::LeftButton, {},
                      QPoint(7, 7));
    // The quantity is focused and selected so the typed text replaces it.
    quantity->setFocus();
    quantity->selectAll();

    // Each result with its unit, as the window shows it beside the target list.
    const QString mm = test::NameInRun(
        u"Миллиметр", test::Control(window_.get(), u"optTo02"_qs)->property("text").toString());
    // keyClicks types one key at a time: 2 gives 2000 mm, then 25 gives 25000 mm, two
    // announcements.
    QTest::keyClicks(quantity, u"25"_qs);
    QCOMPARE(announced(), (QStringList{u"2000 "_qs + mm, u"25000 "_qs + mm}));
    // Convert asked for explicitly says the result even when its text stays the same.
    QTest::mouseClick(test::Control(window_.get(), u"cmdConvert"_qs), Qt::LeftButton);
    QCOMPARE(announced(), QStringList{u"25000 "_qs + mm});
    quantity->setFocus();
    // Backspace leaves 2, so 2000 is said again.
    QTest::keyClick(quantity, Qt::Key_Backspace);
    QCOMPARE(announced(), QStringList{u"2000 "_qs + mm});
    // An emptied quantity empties the result, which says nothing; the next result is
    // new again.
    QTest::keyClick(quantity, Qt::Key_Backspace);
    QCOMPARE(announced(), QStringList());
    QTest::keyClicks(quantity, u"2"_qs);
    QCOMPARE(announced(), QStringList{u"2000 "_qs + mm});
    // Announcing never moves the focus off the quantity.
    QCOMPARE(QApplication::focusWidget(), quantity);
}

// In English, no name or description a screen reader finds in the main window, its
// settings panel or the About window is Russian, but the names of units and categories,
// which are the unit tables' data rather than the window's texts.
void AccessibilityTest::noRussianLeftInEnglish() {
    if (!test::RunInEnglish()) {
        QSKIP("a Russian run: the texts are the design's, compared one by one in controls()");
    }
    // The About window is made, not shown, so its tree can be walked with the main window's.
    ui::frmAbout about(window_.get());
    QStringList russian;
    for (QAccessibleInterface* top : {root(), QAccessible::queryAccessibleInterface(&about)}) {
        for (const Node& node : Walk(top)) {
            // A node without an object is reported with an empty name.
            const QString object =
                node.iface->object() ? node.iface->object()->objectName() : QString();
            // Unit and category names are the tables' data, and the notification says them, so
            // those nodes are passed over.
            if (object.startsWith(u"lblMenu") || object.startsWith(u"opt") ||
                node.iface->role() == QAccessible::Notification) {
                continue;
            }
            // Both the name and the description of each node are checked.
            for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
                const QString text = node.iface->text(kind);
                if (test::HasCyrillic(text)) {
                    russian.append(object + u": "_qs + text);
                }
            }
        }
    }
    // Every Russian text found is listed on failure, one per line, prefixed with its object's
    // name.
    QVERIFY2(russian.isEmpty(), qPrintable(russian.join(u"\n")));
}

void AccessibilityTest::aboutTextsCarryTheAddresses() {
    // A screen reader reads a dialog's texts as it opens, top to bottom, but passes over
    // its links and over labels of a word or two: each address row reads as one text.
    ui::frmAbout about(window_.get());
    QStringList texts;
    for (const Node& node : Walk(QAccessible::queryAccessibleInterface(&about))) {
        if (node.iface->role() == QAccessible::StaticText &&
            !node.iface->text(QAccessible::Name).isEmpty()) {
            // Only the first line of each text: the appeal below spans several lines.
            texts.append(node.iface->text(QAccessible::Name).section(u'\n', 0, 0));
        }
    }
    QCOMPARE(
        texts.mid(0, 4),
        (QStringList{u"Version 3.5.1 build 205 for Microsoft Windows."_qs,
                     u"Copyright © 2006 Quillmore Ostrand"_qs,
                     test::InRunLanguage(u"Вопросы и комментарии:", u"Questions and comments:") +
                         u" author@example.org"_qs,
                     test::InRunLanguage(u"Обновления программы:", u"Program updates:") +
                         u" https://www.example.org/"_qs}));
    // The fifth is the long appeal, checked by its opening words only.
    QVERIFY(texts.value(4).startsWith(
        test::InRunLanguage(u"Если Вам понравилась", u"If you like this program")));
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"

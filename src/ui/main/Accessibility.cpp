#include "ui/main/Accessibility.h"

#include "AccessibleInterfaces_p.h"
#include "ui/main/Announcer.h"
#include "ui/main/CategoryMenu.h"
#include "ui/main/ConverterPanel.h"
#include "ui/main/MenuLabel.h"
#include "ui/main/UnitList.h"
#include "ui/main/frmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace uc::ui {

namespace {

// Names for the boxes whose own text is what the user typed or what came out.
struct NameRow {
    QLineEdit* (ConverterPanel::*box)() const;
    const char* name;
};
constexpr NameRow kNames[] = {
    {&ConverterPanel::quantityBox,
     QT_TRANSLATE_NOOP("uc::ui::Accessibility", "Количество величин")},
    {&ConverterPanel::resultBox, QT_TRANSLATE_NOOP("uc::ui::Accessibility", "Результат")},
};

// What the focused unit button now reads, with its list ("Из: Радиан"); empty when the
// focus is not on a unit button of this window. A category change gives the button
// another unit's caption without moving the focus, and a screen reader says nothing of
// a focused object's new name (Qt's AT-SPI bridge sends it in a form that Orca cannot
// read), so Space would choose a unit the user never heard.
QString FocusedUnit(const frmMain& window) {
    auto* button = qobject_cast<UnitButton*>(QApplication::focusWidget());
    if (button == nullptr || button->window() != &window || button->isHidden()) {
        return {};
    }
    const UnitList* list = button->List();
    return list == nullptr ? button->text() : list->title() + u' ' + button->text();
}

// Tells tools that follow the category list which item lost the selection and which
// took it (the AT-SPI bridge passes these on as the item's "selected" state; it drops
// a change of state "selected" and a list's selection-within), then says the category
// aloud, and the focused unit when the focus is in a list: a screen reader reads a
// selection change only on the focused object, and the focus stays where the user had
// it. The current category chosen again is said too: it empties the choices.
void ReportCategory(const frmMain& window, const CategoryMenu& menu, Announcer& announcer,
                    const QString& previous, const QString& current) {
    // The load sequence chooses the first category before anyone can hear it.
    if (!window.isVisible()) {
        return;
    }
    const int before = menu.RowOf(previous);
    const int now = menu.RowOf(current);
    if (before >= 0 && before != now) {
        QAccessibleEvent removed(menu.label(before), QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&removed);
    }
    if (now >= 0) {
        if (before != now) {
            QAccessibleEvent added(menu.label(now), QAccessible::SelectionAdd);
            QAccessible::updateAccessibility(&added);
        }
        const QString unit = FocusedUnit(window);
        const QString category = menu.label(now)->text();
        announcer.Announce(unit.isEmpty() ? category : category + u". "_qs + unit);
    }
}

// Tells assistive tools that a unit slot came into use or went out of it: they may keep
// the list of a panel's children, and a shown or hidden slot changes that list.
class SlotWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool shown = event->type() == QEvent::ShowToParent;
        if ((shown || event->type() == QEvent::HideToParent) && QAccessible::isActive()) {
            QAccessibleEvent change(watched, shown ? QAccessible::ObjectCreated
                                                   : QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&change);
        }
        return false;
    }
};

} // namespace

void SetUpAccessibility(frmMain& window, CategoryMenu& menu, ConverterPanel& converter) {
    InstallAccessibleInterfaces();

    for (const NameRow& row : kNames) {
        (converter.*row.box)()->setAccessibleName(
            QCoreApplication::translate("uc::ui::Accessibility", row.name));
    }
    auto* watcher = new SlotWatcher(&window);
    for (UnitList* list : window.findChildren<UnitList*>()) {
        for (QRadioButton* button : list->findChildren<QRadioButton*>()) {
            button->installEventFilter(watcher);
        }
    }
    auto* announcer = new Announcer(&window);
    QObject::connect(&window, &frmMain::categoryChanged, announcer,
                     [&window, &menu, announcer](const QString& previous, const QString& current) {
                         ReportCategory(window, menu, *announcer, previous, current);
                     });
    // Every new result with its unit, as the window shows it beside the target list, and
    // again when the user asks for it with Convert: the read-only box is not where the
    // focus is, and screen readers leave changes there unsaid.
    QObject::connect(&window, &frmMain::resultShown, announcer,
                     [announcer](const QString& result, const QString& unit) {
                         announcer->Announce(result + u' ' + unit);
                     });
}

} // namespace uc::ui

#include "ui/main/Accessibility.h"

#include "AccessibleInterfaces_p.h"
#include "ui/main/Announcer.h"
#include "ui/main/CategoryMenu.h"
#include "ui/main/ConverterPanel.h"
#include "ui/main/MenuLabel.h"
#include "ui/main/UnitList.h"
#include "ui/main/frmMain.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>

namespace uc::ui {

namespace {

// Names for the boxes whose own text is what the user typed or what came out.
struct NameRow {
    QLineEdit* (ConverterPanel::*box)() const;
    const char16_t* name;
};
constexpr NameRow kNames[] = {
    {&ConverterPanel::quantityBox, u"Количество величин"},
    {&ConverterPanel::resultBox, u"Результат"},
};

// Tells tools that follow the category list which item lost the selection and which
// took it (the AT-SPI bridge passes these on as the item's "selected" state; it drops
// a change of state "selected" and a list's selection-within), then says the new
// category aloud: a screen reader reads a selection change only on the focused object,
// and the focus stays where the user had it.
void ReportCategory(const frmMain& window, const CategoryMenu& menu, Announcer& announcer,
                    const QString& previous, const QString& current) {
    // The load sequence chooses the first category before anyone can hear it.
    if (!window.isVisible()) {
        return;
    }
    const int before = menu.RowOf(previous);
    const int now = menu.RowOf(current);
    if (before >= 0) {
        QAccessibleEvent removed(menu.label(before), QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&removed);
    }
    if (now >= 0) {
        QAccessibleEvent added(menu.label(now), QAccessible::SelectionAdd);
        QAccessible::updateAccessibility(&added);
        announcer.Announce(menu.label(now)->text());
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
        (converter.*row.box)()->setAccessibleName(QString::fromUtf16(row.name));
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
    // Every new result, said once: the read-only box is not where the focus is, and
    // screen readers leave changes there unsaid. An emptied result says nothing.
    QObject::connect(converter.resultBox(), &QLineEdit::textChanged, announcer,
                     [announcer](const QString& text) {
                         if (!text.isEmpty()) {
                             announcer->Announce(text);
                         }
                     });
}

} // namespace uc::ui

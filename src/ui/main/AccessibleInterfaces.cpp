#include "AccessibleInterfaces_p.h"

#include "ui/main/Announcer.h"
#include "ui/main/CategoryMenu.h"
#include "ui/main/ImageArea.h"
#include "ui/main/KeyboardShortcuts.h"
#include "ui/main/MenuLabel.h"
#include "ui/main/Toolbar.h"
#include "ui/main/UnitList.h"
#include "ui/main/frmMain.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

namespace uc::ui {

namespace {

// The toolbar areas: the key that does what a click does, and whether it drops a menu.
struct ToolbarRow {
    ImageArea* (Toolbar::*area)() const;
    QKeyCombination key;
    bool dropsMenu;
};
constexpr ToolbarRow kToolbar[] = {
    {&Toolbar::internetResources, kResourcesMenuKey, true},
    {&Toolbar::settings, kSettingsKey, false},
    {&Toolbar::about, kAboutKey, false},
};

// The toolbar's areas lie on the window, which owns the toolbar.
const ToolbarRow* ToolbarRowOf(const QWidget* area) {
    const QWidget* window = area->parentWidget();
    const auto* toolbar = window == nullptr
                              ? nullptr
                              : window->findChild<Toolbar*>(QString(), Qt::FindDirectChildrenOnly);
    if (toolbar == nullptr) {
        return nullptr;
    }
    for (const ToolbarRow& row : kToolbar) {
        if ((toolbar->*row.area)() == area) {
            return &row;
        }
    }
    return nullptr;
}

bool DropsMenu(const QWidget* area) {
    const ToolbarRow* row = ToolbarRowOf(area);
    return row != nullptr && row->dropsMenu;
}

QString WithoutColon(QString text) {
    if (text.endsWith(u':')) {
        text.chop(1);
    }
    return text.trimmed();
}

CategoryMenu* MenuOf(const QWidget* window) {
    return window == nullptr
               ? nullptr
               : window->findChild<CategoryMenu*>(QString(), Qt::FindDirectChildrenOnly);
}

// A toolbar area has a tool tip; the menu's markers have none and are pictures only.
bool IsToolbarArea(const QObject* object) {
    const auto* area = qobject_cast<const ImageArea*>(object);
    return area != nullptr && !area->toolTip().isEmpty();
}

// The main window. The category labels are children of the window itself; here they
// stand in one list (the menu), where the first of them would be. The markers only
// draw and are left out.
class MainWindowAccessible final : public QAccessibleWidget {
public:
    explicit MainWindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> children = Children();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == nullptr ? -1 : static_cast<int>(Children().indexOf(child->object()));
    }

private:
    QList<QObject*> Children() const {
        QList<QObject*> children;
        CategoryMenu* menu = MenuOf(widget());
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child == nullptr || child->isWindow() || qobject_cast<QMenu*>(child) != nullptr) {
                continue;
            }
            if (qobject_cast<MenuLabel*>(child) != nullptr) {
                if (menu != nullptr && !children.contains(menu)) {
                    children.append(menu);
                }
                continue;
            }
            if (qobject_cast<ImageArea*>(child) != nullptr && !IsToolbarArea(child)) {
                continue;
            }
            children.append(child);
        }
        if (auto* announcer =
                widget()->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly)) {
            children.append(announcer);
        }
        return children;
    }
};

// The category menu as a list of its twelve labels, named by its heading.
class CategoryListAccessible final : public QAccessibleObject {
public:
    explicit CategoryListAccessible(CategoryMenu* menu) : QAccessibleObject(menu) {}

    QWindow* window() const override {
        const QWidget* owner = Owner();
        return owner == nullptr ? nullptr : owner->window()->windowHandle();
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Owner());
    }
    int childCount() const override { return convert::kCategoryCount; }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < convert::kCategoryCount
                   ? QAccessible::queryAccessibleInterface(Menu()->label(index))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int row = 0; row < convert::kCategoryCount; ++row) {
            if (child != nullptr && child->object() == Menu()->label(row)) {
                return row;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int row = 0; row < convert::kCategoryCount; ++row) {
            QAccessibleInterface* item = child(row);
            if (item != nullptr && item->rect().contains(x, y)) {
                return item;
            }
        }
        return nullptr;
    }
    QRect rect() const override {
        QRect area;
        for (int row = 0; row < convert::kCategoryCount; ++row) {
            const MenuLabel* label = Menu()->label(row);
            area |= QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
        }
        return area;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) {
            return {};
        }
        return WithoutColon(Menu()->heading()->text());
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const QWidget* owner = Owner();
        state.invisible = owner == nullptr || !owner->isVisible();
        return state;
    }

private:
    CategoryMenu* Menu() const { return static_cast<CategoryMenu*>(object()); }
    QWidget* Owner() const { return qobject_cast<QWidget*>(object()->parent()); }
};

// One category label: an item of the menu's list, selected while its category is the
// current one; "press" chooses it as a click does.
class CategoryItemAccessible final : public QAccessibleWidget {
public:
    explicit CategoryItemAccessible(MenuLabel* label)
        : QAccessibleWidget(label, QAccessible::ListItem) {}

    QAccessibleInterface* parent() const override {
        CategoryMenu* menu = MenuOf(widget()->parentWidget());
        return menu == nullptr ? QAccessibleWidget::parent()
                               : QAccessible::queryAccessibleInterface(menu);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        const CategoryMenu* menu = MenuOf(widget()->parentWidget());
        const auto* window = qobject_cast<const frmMain*>(widget()->window());
        state.selected =
            menu != nullptr && window != nullptr && menu->RowOf(window->currentCategory()) == Row();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override {
        CategoryMenu* menu = MenuOf(widget()->parentWidget());
        if (action == pressAction() && menu != nullptr && Row() >= 0) {
            menu->Choose(Row());
        }
    }

private:
    int Row() const {
        const CategoryMenu* menu = MenuOf(widget()->parentWidget());
        for (int row = 0; menu != nullptr && row < convert::kCategoryCount; ++row) {
            if (menu->label(row) == widget()) {
                return row;
            }
        }
        return -1;
    }
};

// A toolbar area: a push button named by its tool tip; the one that drops a menu is a
// menu button (a push button that screen readers call a menu button, with a pop-up).
// Its action runs after the assistive tool's call has returned, as the About window
// waits for the user.
class ToolbarButtonAccessible final : public QAccessibleWidget {
public:
    explicit ToolbarButtonAccessible(ImageArea* area)
        : QAccessibleWidget(area,
                            DropsMenu(area) ? QAccessible::ButtonMenu : QAccessible::PushButton) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return widget()->toolTip();
        case QAccessible::Description:
            // The tool tip is already the name.
            return {};
        default:
            return QAccessibleWidget::text(kind);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = DropsMenu(widget());
        return state;
    }
    QStringList actionNames() const override {
        if (DropsMenu(widget())) {
            return {pressAction(), showMenuAction()};
        }
        return {pressAction()};
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        const ToolbarRow* row = ToolbarRowOf(widget());
        if (row == nullptr || !actionNames().contains(action)) {
            return {};
        }
        return {QKeySequence(row->key).toString(QKeySequence::NativeText)};
    }
    void doAction(const QString& action) override {
        if (actionNames().contains(action)) {
            auto* area = static_cast<ImageArea*>(widget());
            QMetaObject::invokeMethod(
                area, [area] { area->click(); }, Qt::QueuedConnection);
        }
    }
};

// The unit slots of one list: only those in use, the hidden ones are not there.
class UnitSlotsAccessible final : public QAccessibleWidget {
public:
    explicit UnitSlotsAccessible(QWidget* panel) : QAccessibleWidget(panel) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> shown = Shown();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == nullptr ? -1 : static_cast<int>(Shown().indexOf(child->object()));
    }

private:
    QList<QObject*> Shown() const {
        QList<QObject*> shown;
        for (QObject* object : widget()->children()) {
            auto* button = qobject_cast<QRadioButton*>(object);
            if (button != nullptr && !button->isHidden()) {
                shown.append(button);
            }
        }
        return shown;
    }
};

// A unit button: a radio button as Qt presents one, labelled by the frame of its list
// ("Из:" or "В:"), so that a unit of the source list and the same unit of the target
// list do not sound alike. Qt relates only a frame's direct children to it; the
// buttons stand in a plain panel inside the frame.
class UnitButtonAccessible final : public QAccessibleWidget {
public:
    explicit UnitButtonAccessible(UnitButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? Button()->text() : QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        state.pressed = Button()->isDown();
        return state;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Label) != 0) {
            if (QAccessibleInterface* frame =
                    QAccessible::queryAccessibleInterface(Button()->List())) {
                related.append({frame, QAccessible::Label});
            }
        }
        return related;
    }
    // A slot out of use holds no unit of the category: a tool that kept its button from
    // before the category changed finds nothing to do with it.
    QStringList actionNames() const override {
        if (Button()->isHidden()) {
            return {};
        }
        QStringList names;
        if (Button()->isEnabled()) {
            names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (!Button()->isEnabled() || Button()->isHidden()) {
            return;
        }
        // As Qt's own radio buttons answer them: "toggle" checks the button, "press"
        // clicks it.
        if (action == toggleAction()) {
            Button()->toggle();
        } else if (action == pressAction()) {
            Button()->animateClick();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    UnitButton* Button() const { return static_cast<UnitButton*>(widget()); }
};

// The announcer: a notification of the main window, named by what it says. Hidden
// until it first says something.
class AnnouncerAccessible final : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleObject(announcer) {}

    QWindow* window() const override { return Owner()->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Owner());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? Speaker()->text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = Speaker()->text().isEmpty() || !Owner()->isVisible();
        return state;
    }

private:
    Announcer* Speaker() const { return static_cast<Announcer*>(object()); }
    QWidget* Owner() const { return Speaker()->window(); }
};

bool Is(const QString& className, const QMetaObject& meta) {
    return className == QLatin1String(meta.className());
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (Is(className, frmMain::staticMetaObject)) {
        return new MainWindowAccessible(static_cast<QWidget*>(object));
    }
    if (Is(className, CategoryMenu::staticMetaObject)) {
        return new CategoryListAccessible(static_cast<CategoryMenu*>(object));
    }
    if (Is(className, MenuLabel::staticMetaObject)) {
        return new CategoryItemAccessible(static_cast<MenuLabel*>(object));
    }
    if (Is(className, ImageArea::staticMetaObject) && IsToolbarArea(object)) {
        return new ToolbarButtonAccessible(static_cast<ImageArea*>(object));
    }
    if (Is(className, Announcer::staticMetaObject)) {
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    }
    if (Is(className, UnitButton::staticMetaObject)) {
        return new UnitButtonAccessible(static_cast<UnitButton*>(object));
    }
    // The plain panel that holds one list's option buttons.
    if (Is(className, QWidget::staticMetaObject) &&
        qobject_cast<UnitList*>(object->parent()) != nullptr) {
        return new UnitSlotsAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace uc::ui

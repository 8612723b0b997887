#include "ui/main/KeyboardShortcuts.h"

#include "ui/main/CategoryMenu.h"
#include "ui/main/ImageArea.h"
#include "ui/main/SettingsPanel.h"
#include "ui/main/Toolbar.h"
#include "ui/main/frmMain.h"

#include "convert/Category.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <chrono>

#include <functional>

namespace uc::ui {

namespace {

struct ShortcutRow {
    QList<QKeySequence> keys;
    std::function<void()> action;
};

void StepCategory(const frmMain& window, CategoryMenu& menu, int step) {
    const int row = menu.RowOf(window.currentCategory());
    const int count = convert::kCategoryCount;
    menu.Choose(row < 0 ? 0 : (row + step + count) % count);
}

// Enter and the keypad's Enter press the focused push button, as Space does. No button
// is a default button: with the focus elsewhere, Enter presses nothing.
class EnterPressesButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        if (!enter || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

// How long a dropped menu waits for the window system to give it the focus before it
// highlights its first item all the same.
constexpr std::chrono::milliseconds kMenuFocusWait{500};

void HighlightFirstItem(QMenu* menu) {
    if (menu->isVisible() && menu->activeAction() == nullptr && !menu->actions().isEmpty()) {
        menu->setActiveAction(menu->actions().constFirst());
    }
}

void DropResourcesMenu(Toolbar& toolbar) {
    toolbar.internetResources()->click();
    // A menu dropped from the keyboard starts on its first item, which a screen reader
    // then reads; dropped by the mouse it waits for the pointer. The item is highlighted
    // only once the popup has the focus: the main window's activation, which Qt reports
    // as the popup takes the focus, would otherwise reach the screen reader after the
    // item and take its attention back to the window.
    QMenu* menu = toolbar.resourcesMenu();
    if (!menu->isVisible()) {
        return;
    }
    if (QGuiApplication::focusWindow() == menu->windowHandle()) {
        HighlightFirstItem(menu);
        return;
    }
    // Lives while the menu waits; the first of the two ways that fires ends both.
    auto* waiting = new QObject(menu);
    const auto highlight = [menu, waiting] {
        waiting->deleteLater();
        HighlightFirstItem(menu);
    };
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, waiting,
                     [menu, waiting, highlight](QWindow* focused) {
                         if (focused == menu->windowHandle()) {
                             // After the activation's own reports, which follow this signal.
                             QTimer::singleShot(0, waiting, highlight);
                         }
                     });
    QTimer::singleShot(kMenuFocusWait, waiting, highlight);
}

void OpenSettings(Toolbar& toolbar, SettingsPanel& settings) {
    toolbar.settings()->click();
    // The control that had the focus may now be hidden behind the panel; from the
    // keyboard the panel's first box is where the user wants to be.
    settings.topMostBox()->setFocus(Qt::ShortcutFocusReason);
}

} // namespace

QList<QKeySequence> SettingsPanelKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Preferences);
    if (!keys.contains(QKeySequence(kSettingsKey))) {
        keys.append(QKeySequence(kSettingsKey));
    }
    return keys;
}

void AddKeyboardShortcuts(frmMain& window, CategoryMenu& menu, Toolbar& toolbar,
                          SettingsPanel& settings) {
    const ShortcutRow rows[] = {
        {{QKeySequence(kNextCategoryKey)}, [&window, &menu] { StepCategory(window, menu, +1); }},
        {{QKeySequence(kPreviousCategoryKey)},
         [&window, &menu] { StepCategory(window, menu, -1); }},
        {{QKeySequence(kResourcesMenuKey)}, [&toolbar] { DropResourcesMenu(toolbar); }},
        {SettingsPanelKeys(), [&toolbar, &settings] { OpenSettings(toolbar, settings); }},
        {{QKeySequence(kAboutKey)}, [&toolbar] { toolbar.about()->click(); }},
        // The close sequence runs as for the close button: the place is saved.
        {{QKeySequence(kQuitKey)}, [&window] { window.close(); }},
    };
    for (const ShortcutRow& row : rows) {
        auto* shortcut = new QShortcut(&window);
        shortcut->setKeys(row.keys);
        QObject::connect(shortcut, &QShortcut::activated, &window, row.action);
    }
    auto* enter = new EnterPressesButton(&window);
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->installEventFilter(enter);
    }
}

} // namespace uc::ui

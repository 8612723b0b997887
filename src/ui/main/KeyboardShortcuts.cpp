#include "KeyboardShortcuts.h"

#include "CategoryMenu.h"
#include "ImageArea.h"
#include "Toolbar.h"
#include "frmMain.h"

#include "convert/Category.h"

#include <QCheckBox>
#include <QShortcut>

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

void OpenSettings(frmMain& window, Toolbar& toolbar) {
    toolbar.settings()->click();
    // The control that had the focus may now be hidden behind the panel; from the
    // keyboard the panel's first box is where the user wants to be.
    if (auto* first = window.findChild<QCheckBox*>(QStringLiteral("chkTopMost"))) {
        first->setFocus(Qt::ShortcutFocusReason);
    }
}

} // namespace

QList<QKeySequence> SettingsPanelKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Preferences);
    if (!keys.contains(QKeySequence(kSettingsKey))) {
        keys.append(QKeySequence(kSettingsKey));
    }
    return keys;
}

void AddKeyboardShortcuts(frmMain& window, CategoryMenu& menu, Toolbar& toolbar) {
    const ShortcutRow rows[] = {
        {{QKeySequence(kNextCategoryKey)}, [&window, &menu] { StepCategory(window, menu, +1); }},
        {{QKeySequence(kPreviousCategoryKey)},
         [&window, &menu] { StepCategory(window, menu, -1); }},
        {{QKeySequence(kResourcesMenuKey)}, [&toolbar] { toolbar.internetResources()->click(); }},
        {SettingsPanelKeys(), [&window, &toolbar] { OpenSettings(window, toolbar); }},
        {{QKeySequence(kAboutKey)}, [&toolbar] { toolbar.about()->click(); }},
    };
    for (const ShortcutRow& row : rows) {
        auto* shortcut = new QShortcut(&window);
        shortcut->setKeys(row.keys);
        QObject::connect(shortcut, &QShortcut::activated, &window, row.action);
    }
}

} // namespace uc::ui

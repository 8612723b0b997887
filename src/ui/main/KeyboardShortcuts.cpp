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
    const QKeySequence comma(Qt::CTRL | Qt::Key_Comma);
    if (!keys.contains(comma)) {
        keys.append(comma);
    }
    return keys;
}

void AddKeyboardShortcuts(frmMain& window, CategoryMenu& menu, Toolbar& toolbar) {
    const ShortcutRow rows[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
         [&window, &menu] { StepCategory(window, menu, +1); }},
        {{QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         [&window, &menu] { StepCategory(window, menu, -1); }},
        {{QKeySequence(Qt::Key_F10)}, [&toolbar] { toolbar.internetResources()->click(); }},
        {SettingsPanelKeys(), [&window, &toolbar] { OpenSettings(window, toolbar); }},
        {{QKeySequence(Qt::Key_F1)}, [&toolbar] { toolbar.about()->click(); }},
    };
    for (const ShortcutRow& row : rows) {
        auto* shortcut = new QShortcut(&window);
        shortcut->setKeys(row.keys);
        QObject::connect(shortcut, &QShortcut::activated, &window, row.action);
    }
}

} // namespace uc::ui

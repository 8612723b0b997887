#pragma once

#include <QKeySequence>
#include <QList>

namespace uc::ui {

class CategoryMenu;
class SettingsPanel;
class Toolbar;
class frmMain;

inline constexpr QKeyCombination kNextCategoryKey(Qt::CTRL, Qt::Key_PageDown);
inline constexpr QKeyCombination kPreviousCategoryKey(Qt::CTRL, Qt::Key_PageUp);
inline constexpr QKeyCombination kResourcesMenuKey(Qt::Key_F10);
inline constexpr QKeyCombination kSettingsKey(Qt::CTRL, Qt::Key_Comma);
inline constexpr QKeyCombination kAboutKey(Qt::Key_F1);
inline constexpr QKeyCombination kQuitKey(Qt::CTRL, Qt::Key_Q);

// The keys that open the settings panel: the desktop's Preferences key and Ctrl+,
// (the same key only once, or neither would work).
QList<QKeySequence> SettingsPanelKeys();

// Gives every mouse action of the window a key, beside the tab order, which stays as
// it is: Ctrl+PgDown / Ctrl+PgUp choose the next / previous category (round the end of
// the menu) as a click on its label does; F10 drops the Internet resources menu at its
// place with its first item highlighted; the settings keys open the settings panel; F1
// opens the About window; Ctrl+Q closes the window as its close button does. Enter
// presses the focused push button, as Space does.
void AddKeyboardShortcuts(frmMain& window, CategoryMenu& menu, Toolbar& toolbar,
                          SettingsPanel& settings);

} // namespace uc::ui

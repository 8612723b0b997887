#pragma once

#include <QLocale>

class QTranslator;

namespace uc::app {

// Installs Qt's own translations (the line edits' context menus, the buttons of the
// standard dialogs) for `locale`: in the program's own language where the locale's list
// of user-interface languages holds one of the program's (the first such, as the
// program chooses its own), else in the list's first language. English, Qt's own
// language, needs none and loads nothing; neither does a language Qt has no translation
// for. The windows are laid out left to right: a right-to-left translation does not turn
// them round. Returns the installed translator, owned by the application, or null.
QTranslator* InstallQtTranslations(const QLocale& locale);

} // namespace uc::app

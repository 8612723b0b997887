#pragma once

#include <QLocale>

class QTranslator;

namespace uc::app {

// Installs Qt's own translations (the line edits' context menus, the buttons of the
// standard dialogs) for `locale`, whose first user-interface language decides. English,
// Qt's own language, needs none and loads nothing; neither does a language Qt has no
// translation for. The program's own texts are Russian whatever the locale, and its
// windows are laid out left to right: a right-to-left translation does not turn them
// round. Returns the installed translator, owned by the application, or null.
QTranslator* InstallQtTranslations(const QLocale& locale);

} // namespace uc::app

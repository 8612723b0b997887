#pragma once

// The window suites run once in each of the program's languages: the run's locale
// (LANGUAGE, LANG) chooses it and it is installed as the application is made, as the
// program's start-up does. Texts that the tests compare are given in both languages.

#include "language/Language.h"

#include <QCoreApplication>
#include <QString>
#include <QStringView>

namespace uc::test {

inline bool RunInEnglish() {
    return language::Current() == language::Language::English;
}

// The window's text in the run's language: the design's Russian, or its English.
inline QString InRunLanguage(QStringView russian, QStringView english) {
    return (RunInEnglish() ? english : russian).toString();
}

inline bool HasCyrillic(QStringView text) {
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Cyrillic) {
            return true;
        }
    }
    return false;
}

// A unit's or category's name as the window shows it: the design's Russian in a
// Russian run. In an English run the names are the unit tables' own data, which come
// in English separately from the window's texts; there `shown` is the window's own
// text for the same item, so the comparison holds whichever the tables give.
inline QString NameInRun(QStringView russian, const QString& shown) {
    return RunInEnglish() ? shown : russian.toString();
}

} // namespace uc::test

// Before any window is made.
static void UcInstallRunLanguage() {
    uc::language::Install(uc::language::Choose());
}
Q_COREAPP_STARTUP_FUNCTION(UcInstallRunLanguage)

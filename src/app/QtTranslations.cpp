#include "app/QtTranslations.h"

#include "language/Language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <optional>

namespace uc::app {

QTranslator* InstallQtTranslations(const QLocale& locale) {
    // Set before any translation arrives: once set, a translation's own direction (as
    // Arabic's or Hebrew's) no longer decides the application's.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty()) {
        return nullptr;
    }
    // Qt's texts speak the program's language where the user's list has one of the
    // program's, so that a window never mixes two; otherwise the first language decides,
    // and a translation found further down the list would override the English that the
    // user put first.
    QLocale wanted(languages.front());
    if (const std::optional<language::Language> known = language::FirstKnown(locale)) {
        wanted = QLocale(known->Id());
    }
    if (wanted.language() == QLocale::English || wanted.language() == QLocale::C) {
        return nullptr;
    }
    // qtbase holds every text of Qt that the program shows; the "qt" catalogue would
    // load the translations of all of Qt's modules as well.
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(wanted, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    QCoreApplication::installTranslator(translator.get());
    return translator.release();
}

} // namespace uc::app

#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace uc::app {

QTranslator* InstallQtTranslations(const QLocale& locale) {
    // Set before any translation arrives: once set, a translation's own direction (as
    // Arabic's or Hebrew's) no longer decides the application's.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty()) {
        return nullptr;
    }
    // Only the first language decides: a translation found further down the list would
    // override the English that the user put first.
    const QLocale::Language first = QLocale(languages.front()).language();
    if (first == QLocale::English || first == QLocale::C) {
        return nullptr;
    }
    // qtbase holds every text of Qt that the program shows; the "qt" catalogue would
    // load the translations of all of Qt's modules as well.
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(QLocale(languages.front()), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    QCoreApplication::installTranslator(translator.get());
    return translator.release();
}

} // namespace uc::app

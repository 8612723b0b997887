#include "language/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>

#include <memory>

namespace uc::language {

namespace {

// Where lrelease's output of resources/translations/unitconverter_<code>.ts is built in.
QString CataloguePath(Language language) {
    return QStringLiteral(":/i18n/unitconverter_") + language.Code() + QStringLiteral(".qm");
}

Language g_current = Language::Russian;
// Owned here rather than by the application, so that a second Install replaces it;
// removed from the application before it goes.
std::unique_ptr<QTranslator> g_translator;

void RemoveInstalled() {
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator.get());
        g_translator.reset();
    }
}

} // namespace

QString Language::Code() const {
    return QLocale::languageToCode(id_);
}

bool Has(Language language) {
    // A look in the resource tree compiled into the program; nothing is read from disk.
    return language == Language::Russian ||
           (language.Id() != QLocale::C && QFile::exists(CataloguePath(language)));
}

QList<Language> Available() {
    QList<Language> languages{Language::Russian};
    const QString prefix = QStringLiteral("unitconverter_");
    const QStringList catalogues =
        QDir(QStringLiteral(":/i18n")).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : catalogues) {
        const QString code = file.mid(prefix.size()).chopped(3);
        const Language language(QLocale::codeToLanguage(code));
        if (language.Id() != QLocale::AnyLanguage && language != Language::Russian) {
            languages << language;
        }
    }
    return languages;
}

std::optional<Language> FirstKnown(const QLocale& locale) {
    const QStringList languages = locale.uiLanguages();
    for (const QString& name : languages) {
        // "C" and names Qt does not know both come out as QLocale::C and match nothing.
        const Language wanted(QLocale(name).language());
        if (Has(wanted)) {
            return wanted;
        }
    }
    return std::nullopt;
}

Language Choose(const QLocale& locale) {
    return FirstKnown(locale).value_or(Language::Russian);
}

bool Install(Language language) {
    if (QCoreApplication::instance() == nullptr) {
        return false;
    }
    if (language == Language::Russian) {
        RemoveInstalled();
        g_current = language;
        return true;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(CataloguePath(language)) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    // The new one is in place before the old goes, so no text falls back in between.
    RemoveInstalled();
    g_translator = std::move(translator);
    g_current = language;
    return true;
}

Language Current() {
    return g_current;
}

} // namespace uc::language

#include "language/Language.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace uc::language {

namespace {

struct Catalogue {
    Language language;
    QLocale::Language qtLanguage;
    // The compiled catalogue among the resources; empty for the sources' own language.
    const char16_t* resource;
};

// The sources' language first: it needs no catalogue.
constexpr Catalogue kCatalogues[] = {
    {Language::Russian, QLocale::Russian, u""},
    {Language::English, QLocale::English, u":/i18n/unitconverter_en.qm"},
};

const Catalogue& CatalogueOf(Language language) {
    for (const Catalogue& catalogue : kCatalogues) {
        if (catalogue.language == language) {
            return catalogue;
        }
    }
    return kCatalogues[0];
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

std::optional<Language> FirstKnown(const QLocale& locale) {
    const QStringList languages = locale.uiLanguages();
    for (const QString& name : languages) {
        // "C" and names Qt does not know both come out as QLocale::C and match nothing.
        const QLocale::Language wanted = QLocale(name).language();
        for (const Catalogue& catalogue : kCatalogues) {
            if (catalogue.qtLanguage == wanted) {
                return catalogue.language;
            }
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
    const Catalogue& catalogue = CatalogueOf(language);
    const QString resource = QString::fromUtf16(catalogue.resource);
    if (resource.isEmpty()) {
        RemoveInstalled();
        g_current = language;
        return true;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(resource) || !QCoreApplication::installTranslator(translator.get())) {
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

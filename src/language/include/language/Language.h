#pragma once

#include <QLocale>

#include <optional>

namespace uc::language {

// The languages the program speaks. Russian is the one its sources are written in;
// every other language is a translation catalogue built into the program.
enum class Language { Russian, English };

// The first language of locale.uiLanguages() that the program has, or none when the
// list holds neither (the C locale among them).
std::optional<Language> FirstKnown(const QLocale& locale);

// The first language of locale.uiLanguages() that the program has (Russian, the source
// language, or English); Russian where none matches, the C locale included.
Language Choose(const QLocale& locale = QLocale::system());

// Installs the program's own translation for `language` into the running
// QCoreApplication (needs one), replacing the one installed before. Russian reads
// nothing. Returns false if it failed; the texts are then the sources' Russian.
bool Install(Language language);

// What Install last installed (Russian before).
Language Current();

} // namespace uc::language

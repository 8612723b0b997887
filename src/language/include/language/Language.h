#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace uc::language {

// A language of the program's texts. Russian is the one its sources are written in; every
// other language is a catalogue built into the program,
// resources/translations/unitconverter_<code>.ts, so that a language is added by adding
// its catalogue (and its toolbar captions), not by changing code.
class Language {
public:
    static const Language Russian;
    static const Language English;

    constexpr Language() = default;
    constexpr explicit Language(QLocale::Language id) : id_(id) {}

    constexpr QLocale::Language Id() const { return id_; }
    // The ISO 639 code that names its catalogue and its pictures: "ru", "en".
    QString Code() const;

    friend constexpr bool operator==(Language, Language) = default;

private:
    QLocale::Language id_ = QLocale::Russian;
};

inline constexpr Language Language::Russian{QLocale::Russian};
inline constexpr Language Language::English{QLocale::English};

// The first language of locale.uiLanguages() that the program has: Russian, or one with a
// catalogue built in. None when the list holds no such language (the C locale among them).
std::optional<Language> FirstKnown(const QLocale& locale);

// The first language of locale.uiLanguages() that the program has; Russian where none
// matches, the C locale included.
Language Choose(const QLocale& locale = QLocale::system());

// Whether the program has a catalogue for `language` (Russian needs none).
bool Has(Language language);

// Every language the program speaks: Russian first, then those of its catalogues.
QList<Language> Available();

// Installs the program's own translation for `language` into the running
// QCoreApplication (needs one), replacing the one installed before. Russian reads
// nothing. Returns false if it failed; the texts are then the sources' Russian.
bool Install(Language language);

// What Install last installed (Russian before).
Language Current();

} // namespace uc::language

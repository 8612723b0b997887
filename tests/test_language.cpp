// Which language the program speaks for a locale, and its catalogue really reaching the
// running program from the library's resources.

#include "language/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

using namespace uc;
using language::Language;

Q_DECLARE_METATYPE(Language)

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
    void chooseForTheRunsLocale();
    void installEnglishThenRussian();
};

void LanguageTest::choose_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Language>("expected");
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << Language::Russian;
    QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                << Language::English;
    QTest::newRow("British English")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << Language::English;
    // Neither of the program's languages: the sources' Russian.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << Language::Russian;
    QTest::newRow("C") << QLocale::c() << Language::Russian;
    // A Russian-speaking country other than Russia is still Russian.
    QTest::newRow("Russian in Ukraine")
        << QLocale(QLocale::Russian, QLocale::Ukraine) << Language::Russian;
}

void LanguageTest::choose() {
    QFETCH(QLocale, locale);
    QFETCH(Language, expected);
    QCOMPARE(language::Choose(locale), expected);
}

// The system locale's list of languages comes from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG; each ctest run of this binary sets them and names what it expects.
void LanguageTest::chooseForTheRunsLocale() {
    const QByteArray expected = qgetenv("UC_EXPECTED_LANGUAGE");
    if (expected.isEmpty()) {
        QSKIP("run without UC_EXPECTED_LANGUAGE");
    }
    const Language wanted = expected == "en" ? Language::English : Language::Russian;
    QCOMPARE(language::Choose(), wanted);
}

void LanguageTest::installEnglishThenRussian() {
    // The compiled catalogue is linked in from the static library's resources.
    QVERIFY(QFile::exists(u":/i18n/unitconverter_en.qm"_qs));
    QCOMPARE(language::Current(), Language::Russian);
    QVERIFY(language::Install(Language::English));
    QCOMPARE(language::Current(), Language::English);
    QCOMPARE(QCoreApplication::translate("uc::ui::SettingsPanel", "Отмена"), u"Cancel"_qs);
    // A second install replaces the first rather than stacking another.
    QVERIFY(language::Install(Language::English));
    QVERIFY(language::Install(Language::Russian));
    QCOMPARE(language::Current(), Language::Russian);
    QCOMPARE(QCoreApplication::translate("uc::ui::SettingsPanel", "Отмена"), u"Отмена"_qs);
}

QTEST_GUILESS_MAIN(LanguageTest)
#include "test_language.moc"

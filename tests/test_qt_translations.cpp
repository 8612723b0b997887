// Qt's own texts (a line edit's context menu, the standard buttons of a dialog) in
// the language of the user's locale, and a window that stays left to right.

#include "app/QtTranslations.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace uc;

namespace {

// The context menu's paste command without its mnemonic and shortcut.
QString PasteCommand() {
    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    const QList<QAction*> actions = menu->actions();
    // Undo, Redo, a line, Cut, Copy, Paste: the order Qt builds the menu in.
    return actions.size() > 5 ? actions[5]->text().section(u'\t', 0, 0).remove(u'&') : QString();
}

QString CancelButton() {
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&');
}

} // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void followTheLocale_data();
    void followTheLocale();
    void followTheProgramsLanguage();
};

void QtTranslationsTest::followTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("paste");
    QTest::addColumn<QString>("cancel");
    // The run's own locale, as the program passes it.
    QTest::newRow("system, Russian") << QLocale::system() << u"Вставить"_qs << u"Отмена"_qs;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << u"Einfügen"_qs
                            << u"Abbrechen"_qs;
    // Qt's texts are English already: nothing to load.
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << u"Paste"_qs
                             << u"Cancel"_qs;
    QTest::newRow("C") << QLocale::c() << u"Paste"_qs << u"Cancel"_qs;
    // A language Qt has no translation for keeps Qt's English.
    QTest::newRow("Welsh") << QLocale(QLocale::Welsh, QLocale::UnitedKingdom) << u"Paste"_qs
                           << u"Cancel"_qs;
    // Translated, and still laid out left to right (checked below).
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << u"ألصق"_qs << u"ألغِ"_qs;
}

void QtTranslationsTest::followTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, paste);
    QFETCH(QString, cancel);
    QCOMPARE(PasteCommand(), u"Paste"_qs);
    std::unique_ptr<QTranslator> translator(app::InstallQtTranslations(locale));
    QCOMPARE(translator != nullptr, paste != u"Paste"_qs);
    QCOMPARE(PasteCommand(), paste);
    QCOMPARE(CancelButton(), cancel);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(QLineEdit().layoutDirection(), Qt::LeftToRight);
}

// Where the user's list of languages holds one of the program's further down, Qt's texts
// take that one too, so that one window does not mix two languages: each ctest run of
// this binary sets the list and the paste command it expects.
void QtTranslationsTest::followTheProgramsLanguage() {
    const QString paste = qEnvironmentVariable("UC_EXPECTED_PASTE");
    if (paste.isEmpty()) {
        QSKIP("run without UC_EXPECTED_PASTE");
    }
    std::unique_ptr<QTranslator> translator(app::InstallQtTranslations(QLocale::system()));
    QCOMPARE(PasteCommand(), paste);
}

QTEST_MAIN(QtTranslationsTest)
#include "test_qt_translations.moc"

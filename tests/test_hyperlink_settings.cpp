// The Hyperlink control's Settings page and the dialog that hosts it.
#include "controls/hyperlink/Hyperlink.h"
#include "controls/hyperlink/Settings.h"
#include "controls/hyperlink/SettingsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using uc::hyperlink::Hyperlink;
using uc::hyperlink::Settings;
using uc::hyperlink::SettingsDialog;

namespace {

// Looks up a child of the page by object name and by type, so a name whose widget has a different
// type also counts as missing. A missing field stops the whole run through qFatal rather than
// failing one test, so callers can dereference the result without checking.
template <typename Field> Field* FieldOf(const QWidget& page, const char* name) {
    auto* field = page.findChild<Field*>(QString::fromLatin1(name));
    if (field == nullptr) {
        qFatal("no field %s", name);
    }
    return field;
}

// Shorthands for the ordering tests below: a name passed to Box must be a QCheckBox and one passed
// to Text a QLineEdit, or the run stops.
QCheckBox* Box(const QWidget& page, const char* name) {
    return FieldOf<QCheckBox>(page, name);
}
QLineEdit* Text(const QWidget& page, const char* name) {
    return FieldOf<QLineEdit>(page, name);
}

} // namespace

// Each slot builds its own Hyperlink and Settings page, so no state carries from one test to the
// next.
class TestHyperlinkSettings : public QObject {
    Q_OBJECT

private slots:
    // One row per named child, giving its caption, its designed rectangle and its font family. An
    // empty caption also covers the line edits: layout only reads text from buttons, labels and
    // group boxes, so `shown` stays empty for them.
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("fontFamily");
        QTest::newRow("chkEnabled") << "chkEnabled"
                                    << "Активировать" << QRect(17, 13, 94, 19) << "MS Sans Serif";
        QTest::newRow("Frame1") << "Frame1"
                                << "" << QRect(8, 16, 409, 201) << "MS Sans Serif";
        QTest::newRow("lblHyperLink") << "lblHyperLink"
                                      << "Адрес:" << QRect(16, 24, 180, 16) << "MS Sans Serif";
        QTest::newRow("txtHyperLink") << "txtHyperLink"
                                      << "" << QRect(16, 41, 377, 20) << "Tahoma";
        QTest::newRow("lblCaption") << "lblCaption"
                                    << "Заголовок:" << QRect(16, 68, 180, 16) << "MS Sans Serif";
        QTest::newRow("txtCaption") << "txtCaption"
                                    << "" << QRect(16, 84, 377, 21) << "Tahoma";
        QTest::newRow("chkAutoSize")
            << "chkAutoSize"
            << "АвтоРазмер заголовка" << QRect(16, 112, 142, 19) << "Tahoma";
        QTest::newRow("chkAutoToolTip") << "chkAutoToolTip"
                                        << "АвтоПодсказка" << QRect(224, 112, 100, 19) << "Tahoma";
        QTest::newRow("chkMOUnderline")
            << "chkMOUnderline"
            << "Подчеркивать при MouseOver" << QRect(16, 136, 177, 17) << "Tahoma";
        QTest::newRow("chkMOPointer")
            << "chkMOPointer"
            << "Показывать указатель \"Рука\" при MouseOver" << QRect(16, 160, 337, 17) << "Tahoma";
    }
    // Places as designed; a check box may only grow to the right to fit its caption.
    void layout() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(QString, fontFamily);
        Settings page;
        QCOMPARE(page.windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(page.size(), QSize(425, 225));
        // findChild searches recursively, so widgets placed inside Frame1 are still found by name.
        auto* widget = page.findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        // For example, chkAutoSize must start at (16,112) and be exactly 19 high, but may be wider
        // than 142.
        QCOMPARE(widget->geometry().topLeft(), place.topLeft());
        QCOMPARE(widget->height(), place.height());
        QVERIFY(widget->width() >= place.width());
        QCOMPARE(widget->font().family(), fontFamily);
        QCOMPARE(widget->font().pointSizeF(), 8.25);
        QString shown;
        // QCheckBox derives from QAbstractButton, so check boxes take this first branch and are
        // compared by text().
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            shown = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            shown = label->text();
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            shown = frame->title();
        }
        QCOMPARE(shown, caption);
    }

    // Filling the fields is editing them: each field that changes marks the page, in
    // the order the page reads the properties.
    void loadReadsInOrderAndMarksThePageChanged() {
        // The three setters run after InitProperties, so the values they set are the ones the page
        // must show.
        Hyperlink link;
        link.InitProperties();
        link.SetMOUnderline(true);
        link.SetMOPointer(true);
        link.SetCaption(QStringLiteral("Write to us"));
        Settings page;
        QStringList filled;
        // toggled and textChanged fire only on a real change, so `filled` records which fields the
        // load altered and in what order.
        for (const char* name :
             {"chkEnabled", "chkAutoSize", "chkAutoToolTip", "chkMOUnderline", "chkMOPointer"}) {
            connect(Box(page, name), &QCheckBox::toggled, this,
                    [&filled, name] { filled << QString::fromLatin1(name); });
        }
        for (const char* name : {"txtHyperLink", "txtCaption"}) {
            connect(Text(page, name), &QLineEdit::textChanged, this,
                    [&filled, name] { filled << QString::fromLatin1(name); });
        }
        QVERIFY(!page.Changed());
        page.SelectionChanged({&link});
        // All seven fields appear, so each one differed from the link's value. The order is the
        // page's read order, not the order of the fields on screen.
        QCOMPARE(filled, (QStringList{"chkMOUnderline", "chkMOPointer", "chkAutoToolTip",
                                      "chkAutoSize", "txtCaption", "txtHyperLink", "chkEnabled"}));
        QVERIFY(page.Changed());
        QCOMPARE(Text(page, "txtCaption")->text(), QStringLiteral("Write to us"));
        // The address is compared with whatever the link holds, so the test does not depend on a
        // particular default.
        QCOMPARE(Text(page, "txtHyperLink")->text(), link.HyperLink());

        // A fill that changes no field leaves the page as it was.
        page.SetChanged(false);
        // The same link loaded again leaves every field as it is, so no field signals and Changed
        // stays false.
        page.SelectionChanged({&link});
        QVERIFY(!page.Changed());
    }

    void applyWritesThroughTheSettersInOrder() {
        Hyperlink link;
        Settings page;
        page.SelectionChanged({&link});
        // Each PropertyChanged emission is recorded; its first argument is read as the property
        // name.
        QSignalSpy reported(&link, &Hyperlink::PropertyChanged);
        Box(page, "chkMOUnderline")->setChecked(true);
        Box(page, "chkEnabled")->setChecked(false);
        page.ApplyChanges();
        QStringList names;
        for (const auto& arguments : reported) {
            names << arguments.first().toString();
        }
        // Only two boxes were changed, yet all seven names are reported, so ApplyChanges writes
        // every property through its setter, in the same order the load reads them.
        QCOMPARE(names, (QStringList{"MOUnderline", "MOPointer", "AutoToolTip", "AutoSize",
                                     "Caption", "HyperLink", "Enabled"}));
        QVERIFY(link.MOUnderline());
        QVERIFY(!link.Enabled());
    }

    void onlyTheFirstSelectedControlIsShownAndChanged() {
        Hyperlink first;
        Hyperlink second;
        first.SetCaption(QStringLiteral("first"));
        second.SetCaption(QStringLiteral("second"));
        second.SetMOPointer(true);
        Settings page;
        page.SelectionChanged({&first, &second});
        QCOMPARE(Text(page, "txtCaption")->text(), QStringLiteral("first"));
        // second has MOPointer set, yet the box is unticked, so the box reflects first alone.
        QVERIFY(!Box(page, "chkMOPointer")->isChecked());
        Text(page, "txtCaption")->setText(QStringLiteral("changed"));
        page.ApplyChanges();
        QCOMPARE(first.Caption(), QStringLiteral("changed"));
        // second keeps both its caption and its MOPointer, so the apply writes only to the first
        // control.
        QCOMPARE(second.Caption(), QStringLiteral("second"));
        QVERIFY(second.MOPointer());
    }

    void trimmedAddressShowsAtTheNextLoad() {
        Hyperlink link;
        Settings page;
        page.SelectionChanged({&link});
        // The typed address has two leading spaces and one trailing space. The stored address and
        // the next load both show it without them.
        Text(page, "txtHyperLink")->setText(QStringLiteral("  mailto:author@example.org "));
        page.ApplyChanges();
        QCOMPARE(link.HyperLink(), QStringLiteral("mailto:author@example.org"));
        page.SelectionChanged({&link});
        QCOMPARE(Text(page, "txtHyperLink")->text(), QStringLiteral("mailto:author@example.org"));
    }

    void emptyCaptionWithAutoSizeShrinksTheLink() {
        QWidget form;
        // The link gets a parent form that is shown, so it has a real width. The check that this
        // width is over 50 makes the later drop to 0 meaningful.
        auto* link = new Hyperlink(&form);
        link->SetCaption(QStringLiteral("A caption of some length"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(link->width() > 50);
        Settings page;
        page.SelectionChanged({link});
        Text(page, "txtCaption")->clear();
        Box(page, "chkAutoSize")->setChecked(true);
        page.ApplyChanges();
        QVERIFY(link->Caption().isEmpty());
        QCOMPARE(link->width(), 0);
        // The control ends up the same size as its inner label named lblHyperLink.
        QCOMPARE(link->size(), link->findChild<QLabel*>(QStringLiteral("lblHyperLink"))->size());
    }

    // After an apply a single toggle marks the page again and OK applies it; Cancel
    // drops what was not applied.
    void dialogApplyOkAndCancel() {
        Hyperlink link;
        link.InitProperties();
        {
            // Loading fields that differ from the link marks the page, so a new dialog starts with
            // Apply enabled.
            SettingsDialog dialog({&link});
            QPushButton* apply = dialog.Buttons()->button(QDialogButtonBox::Apply);
            QSignalSpy applied(&dialog, &SettingsDialog::Applied);
            QVERIFY(dialog.Page()->Changed());
            QVERIFY(apply->isEnabled());
            apply->click();
            QVERIFY(!dialog.Page()->Changed());
            QVERIFY(!apply->isEnabled());
            QCOMPARE(applied.count(), 1);
            // The second argument of Applied holds seven entries, matching the seven properties
            // written.
            QCOMPARE(applied.first().at(1).toStringList().size(), 7);

            // The click re-marks the page and re-enables Apply, but the link itself stays
            // unchanged until OK.
            Box(*dialog.Page(), "chkMOPointer")->click();
            QVERIFY(dialog.Page()->Changed());
            QVERIFY(apply->isEnabled());
            QVERIFY(!link.MOPointer());
            dialog.Buttons()->button(QDialogButtonBox::Ok)->click();
            QVERIFY(link.MOPointer());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        {
            // A fresh dialog on the same link: Cancel leaves MOUnderline unset and the result is
            // Rejected.
            SettingsDialog dialog({&link});
            Box(*dialog.Page(), "chkMOUnderline")->click();
            dialog.Buttons()->button(QDialogButtonBox::Cancel)->click();
            QVERIFY(!link.MOUnderline());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
    }
};

// QTEST_MAIN supplies main() and the application object the widgets need. The .moc include is
// required because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestHyperlinkSettings)
#include "test_hyperlink_settings.moc"

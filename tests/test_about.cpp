// The About window.
#include "controls/hyperlink/Hyperlink.h"
#include "support/ModalGuard.h"
#include "support/RecordingShellOpener.h"
#include "ui/about/frmAbout.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using uc::hyperlink::ColorValue;
using uc::hyperlink::Hyperlink;
using uc::ui::frmAbout;

// Each test function makes its own frmAbout, so no window outlives a function; the last two open
// it through ShowAboutWindow and close it from inside its modal loop.
class TestAbout : public QObject {
    Q_OBJECT

private slots:
    // Checks the label of a real window, then the text function alone: with 4, 12 and 7, the first
    // two come through as given and 7 becomes the build number.
    void versionLine() {
        frmAbout window;
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("Version 3.5.1 build 205 for Microsoft Windows."));
        // The third number shown is fixed, whatever the version's third field says.
        QCOMPARE(uc::ui::AboutVersionLine(4, 12, 7),
                 QStringLiteral("Version 4.12.1 build 7 for Microsoft Windows."));
    }

    // One row per control: its object name, the object name of the widget it sits in directly, and
    // its rectangle in that widget's coordinates.
    void everyControlAtItsPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("place");
        QTest::newRow("ImageAbout") << "ImageAbout"
                                    << "frmAbout" << QRect(8, 16, 64, 64);
        QTest::newRow("Frame19") << "Frame19"
                                 << "frmAbout" << QRect(80, 8, 401, 89);
        QTest::newRow("lblVersion") << "lblVersion"
                                    << "Frame19" << QRect(16, 16, 305, 17);
        QTest::newRow("lblCopyright") << "lblCopyright"
                                      << "Frame19" << QRect(16, 32, 305, 17);
        QTest::newRow("Label3") << "Label3"
                                << "Frame19" << QRect(16, 48, 137, 17);
        QTest::newRow("Label4") << "Label4"
                                << "Frame19" << QRect(16, 64, 137, 17);
        QTest::newRow("Frame1") << "Frame1"
                                << "frmAbout" << QRect(80, 104, 401, 145);
        QTest::newRow("Label1") << "Label1"
                                << "Frame1" << QRect(16, 16, 369, 121);
        QTest::newRow("cmdOk") << "cmdOk"
                               << "frmAbout" << QRect(400, 256, 81, 25);
    }
    void everyControlAtItsPlace() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, place);
        frmAbout window;
        // The window's size is checked on every row, so a resize fails whichever control the row
        // is about.
        QCOMPARE(window.size(), QSize(489, 289));
        auto* widget = window.findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        // The direct parent is compared because geometry() is relative to it: the same rectangle
        // under another frame would be another place in the window.
        QCOMPARE(widget->parentWidget()->objectName(), container);
        QCOMPARE(widget->geometry(), place);
    }

    void textsAndPicture() {
        frmAbout window;
        QCOMPARE(window.windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label3"))->text(),
                 QStringLiteral("Вопросы и комментарии:"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label4"))->text(),
                 QStringLiteral("Обновления программы:"));
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("cmdOk"))->text(),
                 QStringLiteral("Ok"));
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("lblCopyright"))->text().isEmpty());
        const QPixmap picture = window.findChild<QLabel*>(QStringLiteral("ImageAbout"))->pixmap();
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(64, 64));
        QVERIFY(!window.windowIcon().availableSizes().isEmpty());

        // Label1 holds one multi-line text: an appeal, a blank line, a heading and four purse
        // lines, seven in all.
        const QStringList lines =
            window.findChild<QLabel*>(QStringLiteral("Label1"))->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 7);
        QVERIFY(lines[0].startsWith(QStringLiteral("Если Вам понравилась")));
        QVERIFY(lines[0].endsWith(QStringLiteral("системы WebMoney.")));
        QVERIFY(lines[1].isEmpty());
        QCOMPARE(lines[2], QStringLiteral("Номера кошельков: "));
        const QStringList purses{"Z", "U", "R", "E"};
        for (int i = 0; i < 4; ++i) {
            // Rows 3 to 6 of the text must each end, by the $ anchor, in the purse's letter,
            // "-кошелек: " and exactly twelve digits, in the order Z, U, R, E.
            const QRegularExpression pattern(purses[i] + QStringLiteral("-кошелек: \\d{12}$"));
            QVERIFY2(pattern.match(lines[3 + i]).hasMatch(), qPrintable(lines[3 + i]));
        }
    }

    // Both links come from their saved sets: the keys given there, the reading defaults
    // for the rest.
    void linksLoadTheirSavedProperties_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("address");
        QTest::newRow("e-mail") << "Hyperlink1"
                                << "author@example.org"
                                << "mailto:author@example.org";
        QTest::newRow("home page") << "Hyperlink2"
                                   << "https://www.example.org/"
                                   << "https://www.example.org/";
    }
    // First every property as loaded, with no window shown, then the link at work: a click reaches
    // the opener, which records the address.
    void linksLoadTheirSavedProperties() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, address);
        frmAbout window;
        auto* link = window.findChild<Hyperlink*>(name);
        QVERIFY(link != nullptr);
        QCOMPARE(link->Caption(), caption);
        QCOMPARE(link->HyperLink(), address);
        QCOMPARE(link->ForeColor(), ColorValue(136));
        QCOMPARE(link->HoverColor(), ColorValue(0x8000000D));
        QVERIFY(!link->AutoToolTip());
        QCOMPARE(link->Font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(link->Font().pointSizeF(), 8.25);
        QVERIFY(link->Font().underline());
        QVERIFY(link->Enabled());
        QVERIFY(link->AutoSize());
        QCOMPARE(link->Alignment(), 0);
        QCOMPARE(link->BorderStyle(), 0);
        QCOMPARE(link->BackColor(), ColorValue(0x8000000F));
        QVERIFY(!link->MOUnderline());
        QVERIFY(!link->MOPointer());
        QVERIFY(!link->SoundOn());
        QVERIFY(link->toolTip().isEmpty());

        // Made only now, so the property checks above run with no recorder in place; while it
        // lives each Open goes to it and not the desktop, and its destructor removes it.
        uc::test::RecordingShellOpener opener;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The click is aimed at the link's inner label lblHyperLink, and the recorder must hold
        // exactly one address afterwards: one click opens once.
        QTest::mouseClick(link->findChild<QLabel*>(QStringLiteral("lblHyperLink")), Qt::LeftButton);
        QCOMPARE(opener.addresses, QList<QString>{address});
    }

    // The links paint no box of their own: around the text the frame shows through,
    // pixel for pixel as it does where no link stands.
    void linksTakeTheirContainersBackground_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("e-mail") << "Hyperlink1";
        QTest::newRow("home page") << "Hyperlink2";
    }
    // Grabs the shown window twice, with the link and with it hidden, and compares the link's
    // rectangle pixel by pixel.
    void linksTakeTheirContainersBackground() {
        QFETCH(QString, name);
        frmAbout window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* link = window.findChild<Hyperlink*>(name);
        // The link's rectangle in the window's coordinates, since both grabs are of the whole
        // window.
        const QRect place(link->mapTo(&window, QPoint(0, 0)), link->size());
        QVERIFY(!place.isEmpty());
        const QImage withLink = window.grab().toImage();
        link->hide();
        const QImage without = window.grab().toImage();
        const qreal ratio = withLink.devicePixelRatio();
        // Logical to grab pixels: at a ratio of 2, a link at (10, 20) of size 100 by 15 covers 200
        // by 30 pixels from (20, 40).
        const QRect pixels(place.topLeft() * ratio, place.size() * ratio);
        int ink = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor shown = withLink.pixelColor(x, y);
                // Pixels equal in both grabs are the frame showing through and need no check.
                if (shown == without.pixelColor(x, y)) {
                    continue;
                }
                // Only the dark red text and its smoothed edges may differ.
                QVERIFY2(shown.red() > shown.green(),
                         qPrintable(QStringLiteral("(%1, %2) is %3, the frame %4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(shown.name(), without.pixelColor(x, y).name())));
                ++ink;
            }
        }
        // At least one differing pixel, so a link that drew nothing at all cannot pass.
        QVERIFY(ink > 0);
    }

    // Escape first, so the window must still be open for Return to close it; Return works through
    // the default Ok button, and the result shows it closed by accepting.
    void enterClosesButEscapeDoesNot() {
        frmAbout window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("cmdOk"))->isDefault());
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    // Enter, keypad Enter and Space on the focused Ok close the window, and so does
    // Ctrl+W from anywhere in it; Esc does not, as there is no cancel button.
    void closingKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    }
    void closingKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        frmAbout window;
        window.show();
        // Waited for until active, so that focusWidget() below reports the window's focus.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* ok = window.findChild<QPushButton*>(QStringLiteral("cmdOk"));
        // Ok must hold the focus from the start: each key is sent to it, so a row tests that key
        // on Ok alone.
        QCOMPARE(QApplication::focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Visibility tells the outcome: each closing key must hide the window, Esc must leave it
        // shown.
        QCOMPARE(window.isVisible(), !closes);
    }

    // A saved value that reads but that the link refuses is reported and dropped: the
    // window opens with the rest of the set.
    void refusedSavedValueIsReportedAndDropped() {
        // Both saved sets are copied out of the resources into a folder of the test's own, so one
        // of them can be changed.
        QTemporaryDir folder;
        for (const QString& name : {u"Hyperlink1"_qs, u"Hyperlink2"_qs}) {
            QVERIFY(QFile::copy(u":/about/%1.properties"_qs.arg(name),
                                folder.filePath(name + u".properties"_qs)));
        }
        QFile saved(folder.filePath(u"Hyperlink1.properties"_qs));
        // A file copied out of the resources can come without owner write permission; it is
        // granted before appending.
        QVERIFY(saved.setPermissions(saved.permissions() | QFile::WriteOwner));
        QVERIFY(saved.open(QIODevice::Append));
        // An extra Alignment key at the end of Hyperlink1's set; the expected warning below names
        // it as refused.
        saved.write("alignment = int16 5\n");
        saved.close();
        // From here the window reads its saved sets from this folder; the scope guard sets an
        // empty folder back even when a check returns early.
        uc::ui::SetSavedLinksFolder(folder.path());
        const auto resources = qScopeGuard([] { uc::ui::SetSavedLinksFolder(QString()); });

        // Registered before the window is made, since the warning comes as it loads; QTest also
        // fails the function if no such message arrives.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(u"^Hyperlink1: saved Alignment refused, error 380"_qs));
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        std::optional<qint32> alignment;
        QString caption;
        ColorValue foreColor = 0;
        // The handler reads the link while ShowAboutWindow has not yet returned and the dialog is
        // still open, then closes it.
        uc::test::ModalGuard guard;
        guard.HandleNextModal([&](QWidget* modal) {
            if (const auto* link = modal->findChild<Hyperlink*>(u"Hyperlink1"_qs)) {
                alignment = link->Alignment();
                caption = link->Caption();
                foreColor = link->ForeColor();
            }
            modal->close();
        });
        uc::ui::ShowAboutWindow(&owner);
        QCOMPARE(guard.shown, QStringList{u"frmAbout"_qs});
        // Alignment stayed at its default of 0 while the caption and colour from the same set
        // still loaded.
        QCOMPARE(alignment, 0);
        QCOMPARE(caption, u"author@example.org"_qs);
        QCOMPARE(foreColor, ColorValue(136));
    }

    // The window blocks its owner while open, and a new one is made each time.
    void opensModallyOverItsOwner() {
        QWidget owner;
        owner.resize(617, 457);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // Guarded pointers, so that after each call they read null if the window was deleted.
        QList<QPointer<QWidget>> seen;
        bool blocked = false;
        const auto closeTheWindow = [&](QWidget* modal) {
            seen.append(modal);
            blocked = modal->isModal() && modal->parentWidget() == &owner &&
                      modal->objectName() == QLatin1String("frmAbout");
            // A click on Ok closes the dialog from inside the handler; the guard then closes
            // nothing more, as the dialog is no longer visible.
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("cmdOk")),
                              Qt::LeftButton);
        };
        uc::test::ModalGuard guard;
        // A handler runs once only, so it is handed over again before each call.
        for (int i = 0; i < 2; ++i) {
            guard.HandleNextModal(closeTheWindow);
            uc::ui::ShowAboutWindow(&owner);
        }
        // Two calls, two handled dialogs: a second window that never opened would leave one entry.
        QCOMPARE(seen.size(), 2);
        QVERIFY(blocked);
        // Each window was gone once its call returned.
        QVERIFY(seen[0].isNull());
        QVERIFY(seen[1].isNull());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"

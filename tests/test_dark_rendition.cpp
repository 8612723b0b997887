// The dark rendition: which palettes call for it, its pictures, the contrast of its
// markers and focus marks, the links' colours, and a palette that changes while the
// window is open.

#include "controls/hyperlink/ColorValue.h"
#include "controls/hyperlink/Hyperlink.h"
#include "platform/Contrast.h"
#include "support/DarkPalette.h"
#include "support/MainWindowFixture.h"
#include "ui/about/frmAbout.h"
#include "ui/main/Artwork.h"
#include "ui/main/Rendition.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

using namespace uc;
using language::Language;
using ui::Tone;

namespace {

// A high-contrast palette: white on black.
QPalette WhiteOnBlack() {
    QPalette palette(Qt::white, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Base, Qt::black);
    return palette;
}

QColor Colour(const QImage& image, QPoint at) {
    return QColor(image.pixel(at));
}

void Hover(QWidget* label) {
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), label->mapToGlobal(QPointF(4, 4)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &move);
}

} // namespace

class TestDarkRendition : public QObject, public test::MainWindowFixture {
    Q_OBJECT

    // The palette the tests start with, Qt's own light one.
    QPalette light_;

private slots:
    void initTestCase() { light_ = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(light_); }

    void whichPaletteIsDark_data() {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<bool>("dark");
        QTest::newRow("Qt's light palette") << QColor(0xef, 0xef, 0xef) << false;
        QTest::newRow("qt6ct darker") << QColor(0x22, 0x20, 0x20) << true;
        QTest::newRow("Adwaita dark") << QColor(0x35, 0x35, 0x35) << true;
        QTest::newRow("white on black") << QColor(Qt::black) << true;
        QTest::newRow("black on white") << QColor(Qt::white) << false;
        QTest::newRow("just above one half") << QColor(0x80, 0x80, 0x80) << false;
        QTest::newRow("just below one half") << QColor(0x7f, 0x7f, 0x7f) << true;
        QTest::newRow("dark blue") << QColor(0x10, 0x20, 0x60) << true;
    }
    void whichPaletteIsDark() {
        QFETCH(QColor, window);
        QFETCH(bool, dark);
        QPalette palette;
        palette.setColor(QPalette::Window, window);
        QCOMPARE(platform::IsDarkPalette(palette), dark);
        QCOMPARE(ui::ToneOf(palette), dark ? Tone::Dark : Tone::Light);
    }

    void artworkNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Tone>("tone");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("expected");
        const auto ru = Language::Russian;
        const auto en = Language::English;
        QTest::newRow("light Russian") << "background" << Tone::Light << ru << "background";
        QTest::newRow("dark English") << "background" << Tone::Dark << en << "background-dark-en";
        QTest::newRow("hover English") << "hover-about" << Tone::Light << en << "hover-about-en";
        QTest::newRow("marker, no language")
            << "marker-select" << Tone::Dark << en << "marker-select-dark";
        QTest::newRow("icon, one rendition") << "icon-16" << Tone::Dark << en << "icon-16";
    }
    void artworkNames() {
        QFETCH(QString, name);
        QFETCH(Tone, tone);
        QFETCH(Language, language);
        QFETCH(QString, expected);
        QCOMPARE(ui::ArtworkName(name, tone, language), expected);
    }

    // Every rendition of every window picture is there, at both sizes, the size of the
    // light Russian one.
    void everyRenditionLoads_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Tone>("tone");
        QTest::addColumn<Language>("language");
        QTest::addColumn<qreal>("ratio");
        for (const char* name : {"background", "hover-internet-resources", "hover-settings",
                                 "hover-about", "marker-select", "marker-hover"}) {
            for (Tone tone : {Tone::Light, Tone::Dark}) {
                // Every language the program has must have its captions drawn.
                for (Language language : language::Available()) {
                    for (qreal ratio : {1.0, 2.0}) {
                        QTest::addRow("%s %s %s at %g", name, tone == Tone::Dark ? "dark" : "light",
                                      qPrintable(language.Code()), ratio)
                            << QString::fromLatin1(name) << tone << language << ratio;
                    }
                }
            }
        }
    }
    void everyRenditionLoads() {
        QFETCH(QString, name);
        QFETCH(Tone, tone);
        QFETCH(Language, language);
        QFETCH(qreal, ratio);
        const bool captioned = name == u"background" || name.startsWith(u"hover-");
        if (captioned && language != Language::Russian) {
            // Not the Russian captions that a language without its own falls back to.
            QVERIFY2(ui::ArtworkName(name, tone, language).endsWith(u'-' + language.Code()),
                     "the artwork script draws no captions in this language");
        }
        const QPixmap picture = ui::LoadArtwork(name, ratio, tone, language);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.size(), ui::LoadArtwork(name, ratio).size());
    }

    // The dark markers' borders stand out from the dark surface by 3:1, and a light text
    // on their fill by 4.5:1.
    void darkMarkers_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("selected") << QStringLiteral("marker-select");
        QTest::newRow("hover") << QStringLiteral("marker-hover");
    }
    void darkMarkers() {
        QFETCH(QString, name);
        const QImage marker = ui::LoadArtwork(name, 1.0, Tone::Dark).toImage();
        const QColor surface = ui::SurfaceColour(Tone::Dark);
        QVERIFY(platform::Contrast(Colour(marker, {0, 0}), surface) >= 3.0);
        QVERIFY(platform::Contrast(Colour(marker, {5, 5}), QColor(0xe8, 0xe8, 0xe8)) >= 4.5);
        QVERIFY(platform::Contrast(Colour(marker, {5, 5}), Qt::white) >= 4.5);
    }

    // A unit button's focus frame in the selection colour stands out from the surface
    // it is drawn on by 3:1, on a dark surface too.
    void focusMark_data() {
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("behind");
        QTest::newRow("Fusion on white") << QColor(0x30, 0x8c, 0xc6) << QColor(Qt::white);
        QTest::newRow("darker on the dark surface")
            << QColor(0x12, 0x60, 0x8a) << ui::SurfaceColour(Tone::Dark);
        QTest::newRow("Adwaita dark on the dark surface")
            << QColor(0x15, 0x53, 0x9e) << ui::SurfaceColour(Tone::Dark);
        QTest::newRow("black on black") << QColor(Qt::black) << QColor(Qt::black);
    }
    void focusMark() {
        QFETCH(QColor, highlight);
        QFETCH(QColor, behind);
        const QColor text = behind.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
        const QColor mark = platform::VisibleMark(highlight, behind, text);
        QVERIFY2(platform::Contrast(mark, behind) >= 3.0, qPrintable(mark.name()));
    }

    // The Hyperlink control's default hover red gives way on a dark background; a hover
    // colour the form chose stays what the form says.
    void hyperlinkHoverColour_data() {
        QTest::addColumn<bool>("formColour");
        QTest::newRow("default") << false;
        QTest::newRow("set by the form") << true;
    }
    void hyperlinkHoverColour() {
        QFETCH(bool, formColour);
        QApplication::setPalette(test::DarkerPalette());
        QWidget form;
        auto* link = new hyperlink::Hyperlink(&form);
        // As for a link newly placed on a form.
        link->InitProperties();
        const hyperlink::ColorValue chosen = hyperlink::RgbColor(136, 0, 0);
        if (formColour) {
            link->SetHoverColor(chosen);
        }
        const hyperlink::ColorValue hover = link->HoverColor();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Hover(link->findChild<QLabel*>(QStringLiteral("lblHyperLink")));
        QCOMPARE(link->HoverColor(), hover);
        if (formColour) {
            QCOMPARE(link->ForeColor(), chosen);
            return;
        }
        const QColor back = hyperlink::ToQColor(link->BackColor(), link->palette());
        const QColor shown = hyperlink::ToQColor(link->ForeColor(), link->palette());
        QVERIFY2(platform::Contrast(shown, back) >= 4.5, qPrintable(shown.name()));
    }

    // The About window's links, saved in dark red for a light window, stand out under a
    // dark palette and come back to their saved colours under a light one.
    void aboutLinks() {
        ui::frmAbout about;
        const auto* link = about.findChild<hyperlink::Hyperlink*>(QStringLiteral("Hyperlink1"));
        QVERIFY(link != nullptr);
        QCOMPARE(link->ForeColor(), hyperlink::RgbColor(136, 0, 0));
        const hyperlink::ColorValue savedHover = link->HoverColor();
        for (const QPalette& palette : {test::DarkerPalette(), WhiteOnBlack()}) {
            QApplication::setPalette(palette);
            // As the main window passes a new palette on.
            ui::PaletteWatcher::TellWindows();
            const QColor back = hyperlink::ToQColor(link->BackColor(), link->palette());
            for (hyperlink::ColorValue colour : {link->ForeColor(), link->HoverColor()}) {
                const QColor shown = hyperlink::ToQColor(colour, link->palette());
                QVERIFY2(platform::Contrast(shown, back) >= 4.5, qPrintable(shown.name()));
            }
        }
        QApplication::setPalette(light_);
        ui::PaletteWatcher::TellWindows();
        QCOMPARE(link->ForeColor(), hyperlink::RgbColor(136, 0, 0));
        QCOMPARE(link->HoverColor(), savedHover);
    }

    // A desktop that turns dark while the window is open: the surfaces, the artwork and
    // the text follow at once, with no restart.
    void followsPaletteWhileRunning_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("darker") << test::DarkerPalette();
        QTest::newRow("white on black") << WhiteOnBlack();
    }
    void followsPaletteWhileRunning() {
        QFETCH(QPalette, palette);
        openFixture();
        // A bare stretch of the window's surface, below the category menu.
        const QPoint surface(90, 420);
        const QPoint bannerTop(300, 1);
        const QImage light = window_->grab().toImage();
        QCOMPARE(Colour(light, surface), QColor(Qt::white));

        QApplication::setPalette(palette);
        const QImage dark = window_->grab().toImage();
        QCOMPARE(Colour(dark, surface), ui::SurfaceColour(Tone::Dark));
        QVERIFY(Colour(dark, bannerTop) != Colour(light, bannerTop));
        // The text takes the palette's own colour where it stands out.
        const auto* version = window_->findChild<QLabel*>(QStringLiteral("lblVersion"));
        QCOMPARE(version->palette().color(QPalette::WindowText),
                 palette.color(QPalette::WindowText));
        // The heading's grey accent gives way to a shade that stands out.
        const QColor heading = window_->findChild<QLabel*>(QStringLiteral("lblMenuCaption"))
                                   ->palette()
                                   .color(QPalette::WindowText);
        QVERIFY(platform::Contrast(heading, QColor(0x2c, 0x36, 0x42)) >= 4.5);

        QApplication::setPalette(light_);
        QCOMPARE(Colour(window_->grab().toImage(), surface), QColor(Qt::white));
        closeFixture(true);
    }

    // Started under a dark palette, the window is dark from its first paint.
    void startsDark() {
        QApplication::setPalette(test::DarkerPalette());
        openFixture();
        const QImage shot = window_->grab().toImage();
        QCOMPARE(Colour(shot, {90, 420}), ui::SurfaceColour(Tone::Dark));
        closeFixture(true);
    }
};

QTEST_MAIN(TestDarkRendition)
#include "test_dark_rendition.moc"

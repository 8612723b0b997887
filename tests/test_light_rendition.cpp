// Under a light palette the windows are drawn as they always were: the main window, its
// settings panel and the About window match, pixel for pixel, pictures taken of them
// before the dark rendition existed (tests/data/light). A palette that turns dark while
// the program runs and back to light gives the same pixels again.
//
// The pictures are offscreen renderings, which depend only on this machine image's fonts.
// UC_WRITE_LIGHT_REFERENCE=<folder> writes them afresh instead of comparing.

#include "support/DarkPalette.h"
#include "support/MainWindowFixture.h"
#include "ui/about/frmAbout.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QTest>

using namespace uc;

namespace {

QImage Comparable(const QImage& image) {
    QImage comparable = image.convertToFormat(QImage::Format_RGB32);
    comparable.setDevicePixelRatio(1.0);
    return comparable;
}

// The number of pixels that differ, or -1 when the sizes do.
qsizetype DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return -1;
    }
    qsizetype count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            count += ra[x] != rb[x] ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class TestLightRendition : public QObject, public test::MainWindowFixture {
    Q_OBJECT

    // The palette the tests start with, Qt's own light one.
    QPalette light_;

private:
    QImage Shot(const QString& view) {
        QApplication::processEvents();
        if (view == u"settings") {
            window_->OpenSettingsPanel();
        }
        if (view == u"about") {
            ui::frmAbout about(window_.get());
            return Comparable(about.grab().toImage());
        }
        QImage shot = Comparable(window_->grab().toImage());
        window_->CloseSettingsPanel();
        return shot;
    }

    void Check(const QString& view, const QImage& shot) {
        const QByteArray writeTo = qgetenv("UC_WRITE_LIGHT_REFERENCE");
        if (!writeTo.isEmpty()) {
            QVERIFY(
                shot.save(QString::fromLocal8Bit(writeTo) + u'/' + view + QStringLiteral(".png")));
            return;
        }
        const QImage reference = Comparable(
            QImage(QStringLiteral(UC_TEST_DATA "/light/") + view + QStringLiteral(".png")));
        QVERIFY2(!reference.isNull(), qPrintable(view));
        const qsizetype differing = DifferingPixels(shot, reference);
        if (differing != 0) {
            shot.save(QDir::temp().filePath(QStringLiteral("light-%1-actual.png").arg(view)));
        }
        QCOMPARE(differing, 0);
    }

private slots:
    void initTestCase() { light_ = QApplication::palette(); }
    void init() { openFixture(); }
    void cleanup() {
        closeFixture(true);
        QApplication::setPalette(light_);
    }

    void sameAsBefore_data() {
        QTest::addColumn<QString>("view");
        QTest::newRow("main window") << QStringLiteral("main");
        QTest::newRow("settings panel") << QStringLiteral("settings");
        QTest::newRow("About") << QStringLiteral("about");
    }

    void sameAsBefore() {
        QFETCH(QString, view);
        Check(view, Shot(view));
    }

    void backFromDark_data() { sameAsBefore_data(); }

    // A desktop that turns dark at sunset and light again in the morning.
    void backFromDark() {
        QFETCH(QString, view);
        QApplication::setPalette(test::DarkerPalette());
        const QImage dark = Shot(view);
        QApplication::setPalette(light_);
        const QImage again = Shot(view);
        QVERIFY(DifferingPixels(dark, again) != 0);
        Check(view, again);
    }
};

QTEST_MAIN(TestLightRendition)
#include "test_light_rendition.moc"

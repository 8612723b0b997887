// The artwork the window shows from its packed raw pixels is, pixel for pixel, the
// committed PNG it was packed from, at both sizes.

#include "ui/main/Artwork.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace uc::ui;

namespace {

// In one format, device pixel by device pixel.
QImage Comparable(const QImage& image) {
    QImage comparable = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    comparable.setDevicePixelRatio(1.0);
    return comparable;
}

QImage Png(const QString& name, qreal devicePixelRatio) {
    const QString suffix =
        devicePixelRatio > 1.0 ? QStringLiteral("@2x.png") : QStringLiteral(".png");
    return Comparable(QImage(QStringLiteral(":/artwork/") + name + suffix));
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void pictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 2.0}) {
            for (const char* name : {"background", "marker-select", "marker-hover"}) {
                QTest::addRow("%s at %g", name, ratio) << QString::fromLatin1(name) << ratio;
            }
        }
        QTest::addRow("icon-16") << QStringLiteral("icon-16") << 1.0;
        QTest::addRow("icon-256") << QStringLiteral("icon-256") << 1.0;
    }

    void pictures() {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        const QPixmap picture = LoadArtwork(name, ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(Comparable(picture.toImage()), Png(name, ratio));
    }

    void backdrop_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addRow("normal") << 1.0;
        QTest::addRow("double") << 2.0;
    }

    void backdrop() {
        QFETCH(qreal, ratio);
        const QImage expected = Png(QStringLiteral("background"), ratio);
        QImage painted(expected.size(), QImage::Format_ARGB32_Premultiplied);
        painted.setDevicePixelRatio(ratio);
        painted.fill(Qt::white);
        QPainter painter(&painted);
        LoadBackdrop(QStringLiteral("background"), ratio).Paint(painter);
        painter.end();
        QCOMPARE(Comparable(painted), expected);
    }

    void programIcon() { QCOMPARE(ProgramIcon().availableSizes().size(), 7); }
};

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"

// The artwork the window shows from its packed raw pixels is, pixel for pixel, the
// committed PNG it was packed from, at both sizes; the backdrop is painted without
// starting drawing threads.

#include "ui/main/Artwork.h"

#include <QDir>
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

// The threads of this process.
qsizetype ThreadCount() {
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void pictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 2.0}) {
            for (const char* name :
                 {"background", "marker-select", "marker-hover", "background-en", "background-dark",
                  "background-dark-en", "hover-about-dark-en", "marker-select-dark"}) {
                QTest::addRow("%s at %g", name, ratio) << QString::fromLatin1(name) << ratio;
            }
        }
        QTest::addRow("icon-16") << QStringLiteral("icon-16") << 1.0;
        QTest::addRow("icon-64") << QStringLiteral("icon-64") << 1.0;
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
        QImage painted(expected.size(), QImage::Format_RGB32);
        painted.setDevicePixelRatio(ratio);
        painted.fill(Qt::white);
        const Backdrop backdrop = LoadBackdrop(QStringLiteral("background"), ratio);
        const qsizetype threads = ThreadCount();
        QPainter painter(&painted);
        backdrop.Paint(painter);
        painter.end();
        QCOMPARE(Comparable(painted), expected);

        // As the window paints it, around the panels that cover it.
        const QRegion around = QRegion(0, 0, 617, 457) - QRegion(184, 48, 425, 401);
        painted.fill(Qt::white);
        painter.begin(&painted);
        painter.setClipRegion(around);
        backdrop.Paint(painter);
        painter.end();
        // On this thread alone: starting a pool of drawing threads for the first paint
        // costs more than the picture takes to draw.
        QCOMPARE(ThreadCount(), threads);

        QImage clipped(expected.size(), QImage::Format_RGB32);
        clipped.setDevicePixelRatio(ratio);
        clipped.fill(Qt::white);
        painter.begin(&clipped);
        painter.setClipRegion(around);
        QImage png = expected;
        png.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(0, 0), png);
        painter.end();
        QCOMPARE(Comparable(painted), Comparable(clipped));
    }

    void programIcon() {
        const QList<QSize> expected{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
        QCOMPARE(ProgramIcon().availableSizes(), expected);
    }
};

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"

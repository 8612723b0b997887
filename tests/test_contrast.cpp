// Every text of the main window, its settings panel and the About window stands out
// from what lies behind it by at least 4.5:1, measured on the pixels the X server shows:
// under whatever palette the desktop hands over (CTest runs it once with Qt's own light
// palette and once with qt6ct's "darker" scheme).
//
// Each text's region comes from its widget's geometry. In a region, the commonest colour
// is the background and the colour of at least a few pixels that differs most from it is
// the text; their contrast is the web accessibility guidelines' ratio.
// UC_SHOTS_DIR=<folder> keeps the screenshots.

#include "controls/hyperlink/Hyperlink.h"
#include "platform/Contrast.h"
#include "support/MainWindowFixture.h"
#include "ui/about/frmAbout.h"
#include "ui/main/FrameBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>

using namespace uc;

namespace {

constexpr double kLeastTextContrast = 4.5;
// Fewer pixels than this of one colour are antialiasing, not a text's colour.
constexpr int kLeastTextPixels = 3;

struct Region {
    QString name;
    QRect rect; // in the window's pixels
};

struct Measured {
    QString name;
    QColor background;
    QColor text;
    double contrast;
};

Measured Measure(const QImage& shot, const Region& region) {
    QHash<QRgb, int> counts;
    const QRect rect = region.rect.intersected(shot.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            ++counts[shot.pixel(x, y) | 0xff000000u];
        }
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    QRgb text = background;
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = platform::Contrast(QColor(it.key()), QColor(background));
        if (it.value() >= kLeastTextPixels && contrast > best) {
            best = contrast;
            text = it.key();
        }
    }
    return {region.name, QColor(background), QColor(text), best};
}

QRect InWindow(const QWidget* widget, const QRect& rect) {
    return QRect(widget->mapTo(widget->window(), rect.topLeft()), rect.size());
}

// The regions of every text shown in `window`, found by the kind of widget that shows it.
QList<Region> TextRegions(const QWidget* window) {
    QList<Region> regions;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->window() != window) {
            continue;
        }
        const QString name = widget->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->text().isEmpty()) {
                regions.append({name, InWindow(label, label->contentsRect())});
            }
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            if (!edit->text().isEmpty()) {
                regions.append({name, InWindow(edit, edit->rect().adjusted(3, 3, -3, -3))});
            }
        } else if (qobject_cast<const QPushButton*>(widget) != nullptr) {
            regions.append({name, InWindow(widget, widget->rect().adjusted(3, 3, -3, -3))});
        } else if (const auto* box = qobject_cast<const QAbstractButton*>(widget)) {
            // The caption only: the indicator is a marker, with a lower bar.
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QStyle::SubElement part = qobject_cast<const QCheckBox*>(box) != nullptr
                                                ? QStyle::SE_CheckBoxContents
                                                : QStyle::SE_RadioButtonContents;
            regions.append({name, InWindow(box, box->style()->subElementRect(part, &option, box))});
        } else if (const auto* frame = qobject_cast<const ui::FrameBox*>(widget)) {
            const QFontMetrics metrics(frame->font());
            regions.append(
                {name + QStringLiteral(" caption"),
                 InWindow(frame, QRect(6, 0, metrics.horizontalAdvance(frame->title()) + 4,
                                       metrics.height()))});
        }
    }
    return regions;
}

QImage Screenshot(QWidget* window) {
    QTest::qWait(150);
    QApplication::processEvents();
    QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    shot.setDevicePixelRatio(1.0);
    return shot.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestContrast : public QObject, public test::MainWindowFixture {
    Q_OBJECT

private:
    void CheckView(const QString& view, QWidget* window) {
        const QImage shot = Screenshot(window);
        QVERIFY(!shot.isNull());
        const QByteArray shots = qgetenv("UC_SHOTS_DIR");
        if (!shots.isEmpty()) {
            shot.save(
                QStringLiteral("%1/%2-%3.png").arg(QString::fromLocal8Bit(shots), scheme_, view));
        }
        const QList<Region> regions = TextRegions(window);
        QVERIFY(regions.size() >= 3);
        QStringList faint;
        double lowest = 21.0;
        QString lowestName;
        for (const Region& region : regions) {
            const Measured m = Measure(shot, region);
            if (m.contrast < lowest) {
                lowest = m.contrast;
                lowestName = m.name;
            }
            if (m.contrast < kLeastTextContrast) {
                faint << QStringLiteral("%1 %2 on %3 at %4:1")
                             .arg(m.name, m.text.name(), m.background.name())
                             .arg(m.contrast, 0, 'f', 2);
            }
        }
        qInfo("%s %s: %lld text regions, lowest %.2f:1 (%s)", qPrintable(scheme_), qPrintable(view),
              qlonglong(regions.size()), lowest, qPrintable(lowestName));
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }

    QString scheme_;

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != u"xcb") {
            QSKIP("needs screenshots from an X server");
        }
        scheme_ = qEnvironmentVariable("UC_PALETTE_NAME", QStringLiteral("desktop"));
        // A theme plugin that failed to load would leave Qt's own palette in place.
        const QString window = qEnvironmentVariable("UC_PALETTE_WINDOW");
        if (!window.isEmpty()) {
            QCOMPARE(QGuiApplication::palette().color(QPalette::Window).name(), window);
        }
    }
    void init() { openFixture(); }
    void cleanup() { closeFixture(true); }

    void mainWindow() {
        // The hover marker under the second category as well as the selected one.
        QWidget* second = window_->findChild<QWidget*>(QStringLiteral("lblMenu02"));
        QTest::mouseMove(second, QPoint(5, 5));
        CheckView(QStringLiteral("main"), window_.get());
    }

    void settingsPanel() {
        window_->OpenSettingsPanel();
        CheckView(QStringLiteral("settings"), window_.get());
    }

    void about() {
        ui::frmAbout about(window_.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        CheckView(QStringLiteral("about"), &about);
    }
};

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"

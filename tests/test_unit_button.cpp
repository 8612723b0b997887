// The unit lists' option buttons copy their indicator from a picture drawn once for
// each look. Every copy must have exactly the pixels the style draws in place, whatever
// the button's state and palette and whichever looks were drawn before it.

#include "support/DarkPalette.h"
#include "ui/main/Rendition.h"
#include "ui/main/UnitList.h"
#include "ui/main/WhiteSurface.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

using namespace uc;

namespace {

// A plain option button in the same state, for the style's own option.
class ReferenceButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    QStyleOptionButton Option() const {
        QStyleOptionButton option;
        initStyleOption(&option);
        return option;
    }
};

struct Look {
    bool checked;
    bool enabled;
    bool down;
    bool underMouse;
};

void Apply(QRadioButton& button, const Look& look) {
    button.setChecked(look.checked);
    button.setEnabled(look.enabled);
    button.setDown(look.down);
    button.setAttribute(Qt::WA_UnderMouse, look.underMouse);
}

// The indicator's pixels, at the picture's own pixel ratio.
QImage Comparable(const QImage& image, const QRect& part) {
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels(
        QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio).toAlignedRect());
    QImage comparable = image.convertToFormat(QImage::Format_RGB32).copy(pixels);
    comparable.setDevicePixelRatio(1.0);
    return comparable;
}

} // namespace

class TestUnitButton : public QObject {
    Q_OBJECT

private slots:
    void indicatorAsDrawnInPlace_data() {
        QTest::addColumn<bool>("darkPalette");
        QTest::addColumn<QColor>("surfaceColour");
        const QColor white = ui::SurfaceColour(ui::Tone::Light);
        const QColor dark = ui::SurfaceColour(ui::Tone::Dark);
        QTest::newRow("white surface, light palette") << false << white;
        // The same surface: only the palette tells these looks from the row above.
        QTest::newRow("white surface, dark palette") << true << white;
        QTest::newRow("dark surface, dark palette") << true << dark;
    }

    void indicatorAsDrawnInPlace() {
        QFETCH(bool, darkPalette);
        QFETCH(QColor, surfaceColour);
        QWidget surface;
        if (darkPalette) {
            surface.setPalette(test::DarkerPalette());
        }
        ui::MakeWhite(&surface);
        QPalette palette = surface.palette();
        palette.setColor(QPalette::Window, surfaceColour);
        surface.setPalette(palette);
        surface.resize(200, 40);
        auto* button = new ui::UnitButton(QStringLiteral("Метр"), &surface);
        button->setGeometry(10, 10, 180, 17);
        auto* reference = new ReferenceButton(QStringLiteral("Метр"), &surface);
        reference->setGeometry(button->geometry());
        reference->hide();
        // Option buttons of one parent uncheck each other.
        button->setAutoExclusive(false);
        reference->setAutoExclusive(false);
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));

        // Every look, each after others, so that a look drawn from a stale picture shows.
        for (int round = 0; round < 2; ++round) {
            for (int bits = 0; bits < 16; ++bits) {
                const Look look{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
                Apply(*button, look);
                Apply(*reference, look);
                QStyleOptionButton part = reference->Option();
                part.rect = reference->style()->subElementRect(QStyle::SE_RadioButtonIndicator,
                                                               &part, reference);

                const qreal ratio = surface.devicePixelRatioF();
                QImage inPlace(button->size() * ratio, QImage::Format_RGB32);
                inPlace.setDevicePixelRatio(ratio);
                inPlace.fill(surface.palette().color(QPalette::Window));
                {
                    QPainter painter(&inPlace);
                    reference->style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &part,
                                                      &painter, reference);
                }
                const QImage shown = surface.grab(button->geometry()).toImage();
                QVERIFY2(Comparable(shown, part.rect) == Comparable(inPlace, part.rect),
                         qPrintable(QStringLiteral("round %1, checked %2, enabled %3, down %4, "
                                                   "under the pointer %5")
                                        .arg(round)
                                        .arg(look.checked)
                                        .arg(look.enabled)
                                        .arg(look.down)
                                        .arg(look.underMouse)));
            }
        }
    }
};

QTEST_MAIN(TestUnitButton)
#include "test_unit_button.moc"

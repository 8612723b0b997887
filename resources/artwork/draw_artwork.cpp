// Draws the main window's artwork: the background with the toolbar's normal look and
// the frame of the category menu, the toolbar's three hover pictures, the two menu
// markers and the program icon, each at one and at two device pixels per pixel. Edit
// the drawing here and run redraw.sh; the program only loads the pictures this writes.

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cstdio>
#include <functional>

namespace {

// Window and toolbar geometry in pixels (the window's layout in twips over 15).
constexpr int kWidth = 617;
constexpr int kHeight = 457;
constexpr int kBanner = 40;

// Each item spans its image area in the window (left and width rounded from twips);
// `hover` names its hover picture.
struct ToolbarItem {
    int left;
    int width;
    const char* caption;
    bool arrow;
    const char* hover;
};
constexpr ToolbarItem kItems[] = {
    {238, 161, "Интернет-ресурсы", true, "hover-internet-resources"},
    {397, 105, "Параметры", false, "hover-settings"},
    {501, 116, "О программе", false, "hover-about"},
};
constexpr int kItemCount = 3;
constexpr int kNoItem = -1;

// The framed box behind the category menu, with its header band behind the heading.
constexpr QRect kMenuBox(10, 52, 166, 333);
constexpr int kMenuHeader = 30;

const QColor kBannerTop(0x2f, 0x66, 0x94);
const QColor kBannerBottom(0x1c, 0x45, 0x6b);
const QColor kIconInk(0xf4, 0xf8, 0xfc);
// The caption is a shade off white in the normal look, so that the highlight's white
// caption stands out.
const QColor kCaptionInk(0xd2, 0xe1, 0xef);
const QColor kHighlightTop(0x55, 0x93, 0xc6);
const QColor kHighlightBottom(0x36, 0x72, 0xa4);
const QColor kHighlightEdge(255, 255, 255, 90);

QFont Font(const char* family, qreal pixels, bool bold = false, bool italic = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void DrawGlobe(QPainter& p, QPointF c) {
    p.setPen(QPen(kIconInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 7, 7);
    p.drawEllipse(c, 3, 7);
    p.drawLine(QPointF(c.x() - 7, c.y()), QPointF(c.x() + 7, c.y()));
    p.drawLine(QPointF(c.x() - 6, c.y() - 3.5), QPointF(c.x() + 6, c.y() - 3.5));
    p.drawLine(QPointF(c.x() - 6, c.y() + 3.5), QPointF(c.x() + 6, c.y() + 3.5));
}

void DrawGear(QPainter& p, QPointF c) {
    // The hole is cut out rather than painted, so it shows whichever background the
    // item stands on.
    QPainterPath gear;
    gear.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 8; ++i) {
        QTransform turn;
        turn.translate(c.x(), c.y());
        turn.rotate(45.0 * i);
        QPainterPath tooth;
        tooth.addRect(QRectF(-1.6, -7.5, 3.2, 4));
        gear.addPath(turn.map(tooth));
    }
    gear.addEllipse(c, 5.2, 5.2);
    QPainterPath hole;
    hole.addEllipse(c, 2.2, 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(kIconInk);
    p.drawPath(gear.simplified().subtracted(hole));
}

void DrawInfo(QPainter& p, QPointF c) {
    p.setPen(QPen(kIconInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(kIconInk);
    p.drawEllipse(QPointF(c.x(), c.y() - 3.6), 1.2, 1.2);
    p.drawRoundedRect(QRectF(c.x() - 1.1, c.y() - 1.2, 2.2, 6), 0.8, 0.8);
}

// The lighter band behind a hovered item, kept inside the item's own stretch: the
// next item's image area overlaps this one by a pixel or two, and those pixels must
// stay as the background has them.
void DrawHighlight(QPainter& p, int item) {
    const int left = kItems[item].left;
    const int right = item + 1 < kItemCount ? kItems[item + 1].left : kWidth;
    const QRectF band(left + 2.5, 3.5, right - left - 5, kBanner - 8);
    QLinearGradient fill(0, band.top(), 0, band.bottom());
    fill.setColorAt(0, kHighlightTop);
    fill.setColorAt(1, kHighlightBottom);
    p.setPen(QPen(kHighlightEdge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(band, 3, 3);
}

// The whole background; `highlighted` names the toolbar item drawn in its hover look,
// or kNoItem for the normal look. The hover pictures are cut from these, so they match
// the normal background to the pixel outside the highlighted item.
void DrawBackground(QPainter& p, int highlighted) {
    p.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);

    // The banner, with the program's name at its left.
    QLinearGradient banner(0, 0, 0, kBanner);
    banner.setColorAt(0, kBannerTop);
    banner.setColorAt(1, kBannerBottom);
    p.fillRect(QRect(0, 0, kWidth, kBanner), banner);
    p.fillRect(QRect(0, kBanner - 1, kWidth, 1), QColor(0x12, 0x30, 0x4d));
    p.setPen(Qt::white);
    p.setFont(Font("DejaVu Sans", 13, true));
    p.drawText(QPointF(12, 18), QStringLiteral("Unit Converter 3.5"));
    p.setPen(QColor(0xc9, 0xdb, 0xec));
    p.setFont(Font("DejaVu Sans", 10));
    p.drawText(QPointF(12, 32), QStringLiteral("Quillmore Ostrand"));

    // The toolbar items: an icon and an italic caption each.
    const std::function<void(QPainter&, QPointF)> icons[] = {DrawGlobe, DrawGear, DrawInfo};
    const QFont caption = Font("Tahoma", 11, false, true);
    for (int i = 0; i < kItemCount; ++i) {
        const ToolbarItem& item = kItems[i];
        if (i == highlighted) {
            DrawHighlight(p, i);
        }
        const QColor ink = i == highlighted ? QColor(Qt::white) : kCaptionInk;
        const QPointF iconCentre(item.left + 15, kBanner / 2.0);
        icons[i](p, iconCentre);
        p.setFont(caption);
        p.setPen(ink);
        const QRectF text(item.left + 27, 0, item.width - 27, kBanner);
        QRectF used;
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(item.caption), &used);
        if (item.arrow) {
            const qreal x = used.right() + 5;
            const qreal y = kBanner / 2.0 + 1;
            QPainterPath arrow;
            arrow.moveTo(x, y - 2);
            arrow.lineTo(x + 7, y - 2);
            arrow.lineTo(x + 3.5, y + 2);
            arrow.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPath(arrow);
        }
        if (i > 0) {
            p.fillRect(QRectF(item.left + 0.5, 9, 1, kBanner - 18), QColor(255, 255, 255, 60));
        }
    }

    // The frame of the category menu, with a shaded header band.
    const QRectF box = QRectF(kMenuBox).adjusted(0.5, 0.5, -0.5, -0.5);
    const QRectF header(box.left(), box.top(), box.width(), kMenuHeader);
    QLinearGradient band(0, header.top(), 0, header.bottom());
    band.setColorAt(0, QColor(0xf1, 0xf5, 0xf9));
    band.setColorAt(1, QColor(0xdc, 0xe5, 0xee));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRect(header);
    p.setPen(QPen(QColor(0xb4, 0xc4, 0xd4), 1));
    p.drawLine(QPointF(box.left(), header.bottom()), QPointF(box.right(), header.bottom()));
    p.setPen(QPen(QColor(0x8f, 0xa7, 0xbf), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
}

void DrawMarker(QPainter& p, QColor fill, QColor border) {
    p.fillRect(QRect(0, 0, 141, 25), border);
    p.fillRect(QRect(1, 1, 139, 23), fill);
}

void DrawIcon(QPainter& p, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient fill(0, 0, 0, 64);
    fill.setColorAt(0, QColor(0x3a, 0x7b, 0xb0));
    fill.setColorAt(1, QColor(0x1c, 0x45, 0x6b));
    p.setPen(QPen(QColor(0x14, 0x36, 0x55), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 12, 12);

    // Two arrows, one each way: a quantity converted and converted back.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Each arrow is one polygon, so no seam shows where shaft and head meet. The
    // scalable icon (icon.svg) has the same points.
    const QPointF right[] = {{12, 17}, {38, 17}, {38, 11}, {52, 20}, {38, 29}, {38, 23}, {12, 23}};
    p.drawPolygon(right, 7);
    p.setBrush(QColor(0xff, 0xb5, 0x6a));
    const QPointF left[] = {{52, 37}, {26, 37}, {26, 31}, {12, 40}, {26, 49}, {26, 43}, {52, 43}};
    p.drawPolygon(left, 7);
    // A ruler's marks along the bottom.
    p.setBrush(QColor(255, 255, 255, 200));
    for (int i = 0; i < 9; ++i) {
        const qreal h = i % 4 == 0 ? 6 : 3;
        p.drawRect(QRectF(12 + i * 5, 55 - h, 1.4, h));
    }
}

QImage Render(QSize logical, int scale, const std::function<void(QPainter&)>& draw) {
    QImage image(logical * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    draw(p);
    return image;
}

bool Save(const QString& folder, const QString& name, int scale, const QImage& image) {
    const QString file = folder + QLatin1Char('/') + name +
                         (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale)) +
                         QStringLiteral(".png");
    if (!image.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

bool Write(const QString& folder, const QString& name, QSize logical, int scale,
           const std::function<void(QPainter&)>& draw) {
    return Save(folder, name, scale, Render(logical, scale, draw));
}

// The background and the pictures cut from it are opaque: 24-bit pictures.
QImage Background(int scale, int highlighted) {
    return Render({kWidth, kHeight}, scale,
                  [highlighted](QPainter& p) { DrawBackground(p, highlighted); })
        .convertToFormat(QImage::Format_RGB888);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    bool ok = true;
    for (int scale : {1, 2}) {
        ok = Save(folder, QStringLiteral("background"), scale, Background(scale, kNoItem)) && ok;
        // Each hover picture is its image area cut from the whole background drawn with
        // that item highlighted.
        for (int i = 0; i < kItemCount; ++i) {
            const ToolbarItem& item = kItems[i];
            const QImage hover = Background(scale, i).copy(
                QRect(item.left * scale, 0, item.width * scale, kBanner * scale));
            ok = Save(folder, QString::fromLatin1(item.hover), scale, hover) && ok;
        }
        ok =
            Write(folder, QStringLiteral("marker-select"), {141, 25}, scale,
                  [](QPainter& p) { DrawMarker(p, QColor(255, 181, 106), QColor(213, 106, 0)); }) &&
            ok;
        ok = Write(folder, QStringLiteral("marker-hover"), {141, 25}, scale,
                   [](QPainter& p) {
                       DrawMarker(p, QColor(221, 250, 216), QColor(137, 221, 128));
                   }) &&
             ok;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        ok = Write(folder, QStringLiteral("icon-%1").arg(size), {size, size}, 1,
                   [size](QPainter& p) { DrawIcon(p, size); }) &&
             ok;
    }
    return ok ? 0 : 1;
}

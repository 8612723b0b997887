// Draws the main window's artwork: the background with the toolbar's normal look and
// the frame of the category menu, the toolbar's three hover pictures, the two menu
// markers and the program icon, each at one and at two device pixels per pixel. Edit
// the drawing here and run redraw.sh; the program only loads the pictures this writes.
//
// The window pictures come in a light and a dark rendition (the dark ones named
// "-dark"), and the pictures with the toolbar's captions in Russian and in English (the
// English ones named "-en"): "background-dark-en.png" is the dark English background.

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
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
    bool arrow;
    const char* hover;
};
constexpr ToolbarItem kItems[] = {
    {238, 161, true, "hover-internet-resources"},
    {397, 105, false, "hover-settings"},
    {501, 116, false, "hover-about"},
};
constexpr int kItemCount = 3;
constexpr int kNoItem = -1;

// The toolbar's captions in each language, in the items' order, and the suffix of the
// pictures that show them.
struct Captions {
    const char* suffix;
    const char* text[kItemCount];
};
constexpr Captions kLanguages[] = {
    {"", {"Интернет-ресурсы", "Параметры", "О программе"}},
    {"-en", {"Internet resources", "Settings", "About"}},
};

// The framed box behind the category menu, with its header band behind the heading.
constexpr QRect kMenuBox(10, 52, 166, 333);
constexpr int kMenuHeader = 30;

const QColor kIconInk(0xf4, 0xf8, 0xfc);
// The caption is a shade off white in the normal look, so that the highlight's white
// caption stands out.
const QColor kCaptionInk(0xd2, 0xe1, 0xef);

// The colours of one rendition. The dark one keeps the light one's hues; its surface is
// the colour the window fills its dark surfaces with, and its markers' borders stand out
// from that surface by at least 3:1.
struct Scheme {
    const char* suffix;
    QColor surface;
    QColor bannerTop;
    QColor bannerBottom;
    QColor bannerEdge;
    QColor highlightTop;
    QColor highlightBottom;
    QColor highlightEdge;
    QColor headerTop;
    QColor headerBottom;
    QColor headerEdge;
    QColor boxEdge;
    QColor selectFill;
    QColor selectBorder;
    QColor hoverFill;
    QColor hoverBorder;
};
const Scheme kSchemes[] = {
    {"", Qt::white, QColor(0x2f, 0x66, 0x94), QColor(0x1c, 0x45, 0x6b), QColor(0x12, 0x30, 0x4d),
     QColor(0x55, 0x93, 0xc6), QColor(0x36, 0x72, 0xa4), QColor(255, 255, 255, 90),
     QColor(0xf1, 0xf5, 0xf9), QColor(0xdc, 0xe5, 0xee), QColor(0xb4, 0xc4, 0xd4),
     QColor(0x8f, 0xa7, 0xbf), QColor(255, 181, 106), QColor(213, 106, 0), QColor(221, 250, 216),
     QColor(137, 221, 128)},
    {"-dark", QColor(0x1e, 0x21, 0x24), QColor(0x1d, 0x3f, 0x5e), QColor(0x12, 0x2a, 0x42),
     QColor(0x0a, 0x18, 0x26), QColor(0x33, 0x66, 0x92), QColor(0x22, 0x4e, 0x76),
     QColor(255, 255, 255, 70), QColor(0x2c, 0x36, 0x42), QColor(0x24, 0x2d, 0x37),
     QColor(0x3a, 0x4a, 0x5b), QColor(0x6f, 0x8a, 0xa5), QColor(0x6b, 0x3a, 0x08),
     QColor(0xff, 0x9d, 0x3c), QColor(0x1f, 0x4a, 0x1a), QColor(0x6f, 0xd0, 0x62)},
};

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
void DrawHighlight(QPainter& p, const Scheme& scheme, int item) {
    const int left = kItems[item].left;
    const int right = item + 1 < kItemCount ? kItems[item + 1].left : kWidth;
    const QRectF band(left + 2.5, 3.5, right - left - 5, kBanner - 8);
    QLinearGradient fill(0, band.top(), 0, band.bottom());
    fill.setColorAt(0, scheme.highlightTop);
    fill.setColorAt(1, scheme.highlightBottom);
    p.setPen(QPen(scheme.highlightEdge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(band, 3, 3);
}

// The whole background; `highlighted` names the toolbar item drawn in its hover look,
// or kNoItem for the normal look. The hover pictures are cut from these, so they match
// the normal background to the pixel outside the highlighted item.
void DrawBackground(QPainter& p, const Scheme& scheme, const Captions& captions, int highlighted) {
    p.fillRect(QRect(0, 0, kWidth, kHeight), scheme.surface);

    // The banner, with the program's name at its left.
    QLinearGradient banner(0, 0, 0, kBanner);
    banner.setColorAt(0, scheme.bannerTop);
    banner.setColorAt(1, scheme.bannerBottom);
    p.fillRect(QRect(0, 0, kWidth, kBanner), banner);
    p.fillRect(QRect(0, kBanner - 1, kWidth, 1), scheme.bannerEdge);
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
            DrawHighlight(p, scheme, i);
        }
        const QColor ink = i == highlighted ? QColor(Qt::white) : kCaptionInk;
        const QPointF iconCentre(item.left + 15, kBanner / 2.0);
        icons[i](p, iconCentre);
        p.setFont(caption);
        p.setPen(ink);
        const QRectF text(item.left + 27, 0, item.width - 27, kBanner);
        QRectF used;
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(captions.text[i]),
                   &used);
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
    band.setColorAt(0, scheme.headerTop);
    band.setColorAt(1, scheme.headerBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRect(header);
    p.setPen(QPen(scheme.headerEdge, 1));
    p.drawLine(QPointF(box.left(), header.bottom()), QPointF(box.right(), header.bottom()));
    p.setPen(QPen(scheme.boxEdge, 1));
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
QImage Background(const Scheme& scheme, const Captions& captions, int scale, int highlighted) {
    return Render({kWidth, kHeight}, scale,
                  [&](QPainter& p) { DrawBackground(p, scheme, captions, highlighted); })
        .convertToFormat(QImage::Format_RGB888);
}

// How much of each item's stretch its caption (and arrow) takes, against the room there
// is, so that a longer translation that would run into the next item is seen at once.
bool CaptionsFit(const Captions& captions) {
    const QFontMetricsF metrics(Font("Tahoma", 11, false, true));
    bool fit = true;
    for (int i = 0; i < kItemCount; ++i) {
        const ToolbarItem& item = kItems[i];
        const int right = i + 1 < kItemCount ? kItems[i + 1].left : kWidth;
        const qreal used = 27 + metrics.horizontalAdvance(QString::fromUtf8(captions.text[i])) +
                           (item.arrow ? 5 + 7 : 0);
        const qreal room = right - item.left - 3;
        std::fprintf(stderr, "%-20s %5.1f of %5.1f pixels\n", captions.text[i], used, room);
        fit = fit && used <= room;
    }
    return fit;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    bool ok = true;
    for (const Captions& captions : kLanguages) {
        if (!CaptionsFit(captions)) {
            std::fprintf(stderr, "a caption runs past its toolbar item\n");
            ok = false;
        }
    }
    for (const Scheme& scheme : kSchemes) {
        const QString schemeSuffix = QString::fromLatin1(scheme.suffix);
        for (int scale : {1, 2}) {
            for (const Captions& captions : kLanguages) {
                const QString suffix = schemeSuffix + QString::fromLatin1(captions.suffix);
                ok = Save(folder, QStringLiteral("background") + suffix, scale,
                          Background(scheme, captions, scale, kNoItem)) &&
                     ok;
                // Each hover picture is its image area cut from the whole background
                // drawn with that item highlighted.
                for (int i = 0; i < kItemCount; ++i) {
                    const ToolbarItem& item = kItems[i];
                    const QImage hover =
                        Background(scheme, captions, scale, i)
                            .copy(QRect(item.left * scale, 0, item.width * scale, kBanner * scale));
                    ok = Save(folder, QString::fromLatin1(item.hover) + suffix, scale, hover) && ok;
                }
            }
            ok = Write(folder, QStringLiteral("marker-select") + schemeSuffix, {141, 25}, scale,
                       [&scheme](QPainter& p) {
                           DrawMarker(p, scheme.selectFill, scheme.selectBorder);
                       }) &&
                 ok;
            ok = Write(folder, QStringLiteral("marker-hover") + schemeSuffix, {141, 25}, scale,
                       [&scheme](QPainter& p) {
                           DrawMarker(p, scheme.hoverFill, scheme.hoverBorder);
                       }) &&
                 ok;
        }
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        ok = Write(folder, QStringLiteral("icon-%1").arg(size), {size, size}, 1,
                   [size](QPainter& p) { DrawIcon(p, size); }) &&
             ok;
    }
    return ok ? 0 : 1;
}

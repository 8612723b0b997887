#include "ui/main/Artwork.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QtEndian>
#include <QtGlobal>

#include <cstdint>
#include <cstring>

// The pictures are packed into this static library; nothing refers to them by symbol,
// so the linker would drop them without this.
static void InitArtworkResources() {
    Q_INIT_RESOURCE(artwork_raw_normal);
    Q_INIT_RESOURCE(artwork_raw_double);
}

namespace uc::ui {

namespace {

void RegisterArtwork() {
    static const bool registered = (InitArtworkResources(), true);
    Q_UNUSED(registered);
}

struct RawPiece {
    QPoint place;
    QImage pixels;
};

// A picture as pack_artwork stored it: its size and the pieces that are not left out.
struct RawPicture {
    QSize size;
    std::vector<RawPiece> pieces;
};

void ReleaseBytes(void* bytes) {
    delete static_cast<QByteArray*>(bytes);
}

int NumberAt(const uchar* data, qsizetype offset) {
    return static_cast<int>(qFromLittleEndian<quint32>(data + offset));
}

// The raw pixels of ":/artwork/<name>.png", or no pieces when it was not packed. The
// pieces of a picture stored uncompressed are not copied at all: they are read where
// the program file is mapped.
RawPicture RawArtwork(const QString& name) {
    const QResource resource(QStringLiteral(":/artwork-raw/") + name);
    if (!resource.isValid()) {
        return {};
    }
    const bool stored = resource.compressionAlgorithm() == QResource::NoCompression;
    // Compressed pixels are unpacked once, and the pieces share that copy.
    QByteArray unpacked;
    if (!stored) {
        unpacked = resource.uncompressedData();
    }
    const auto* data = stored ? resource.data() : reinterpret_cast<const uchar*>(unpacked.data());
    const qint64 size = stored ? resource.size() : unpacked.size();
    constexpr qsizetype kHeader = 20;
    constexpr qsizetype kPieceHeader = 16;
    if (size < kHeader || std::memcmp(data, "UCPX", 4) != 0) {
        return {};
    }
    RawPicture picture;
    picture.size = QSize(NumberAt(data, 4), NumberAt(data, 8));
    const auto format = static_cast<QImage::Format>(NumberAt(data, 12));
    const int count = NumberAt(data, 16);
    qsizetype offset = kHeader;
    for (int i = 0; i < count; ++i) {
        if (size - offset < kPieceHeader) {
            return {};
        }
        const QRect rect(NumberAt(data, offset), NumberAt(data, offset + 4),
                         NumberAt(data, offset + 8), NumberAt(data, offset + 12));
        offset += kPieceHeader;
        const qsizetype bytesPerLine = qsizetype(rect.width()) * 4;
        if (rect.width() <= 0 || rect.height() <= 0 ||
            size - offset < bytesPerLine * rect.height()) {
            return {};
        }
        const uchar* pixels = data + offset;
        offset += bytesPerLine * rect.height();
        QImage image;
        if (reinterpret_cast<std::uintptr_t>(pixels) % 4 != 0) {
            // Rows must start on a 4-byte boundary; the resource compiler does not
            // promise one.
            image = QImage(pixels, rect.width(), rect.height(), bytesPerLine, format).copy();
        } else if (stored) {
            image = QImage(pixels, rect.width(), rect.height(), bytesPerLine, format);
        } else {
            // The unpacked copy is the program's own, so the image may take it as
            // writable: setting its device pixel ratio then does not copy it again.
            image = QImage(const_cast<uchar*>(pixels), rect.width(), rect.height(), bytesPerLine,
                           format, ReleaseBytes, new QByteArray(unpacked));
        }
        picture.pieces.push_back({rect.topLeft(), std::move(image)});
    }
    return picture;
}

// A raw picture as a pixmap. Telling the pixmap that the picture has transparent pixels
// spares it a look at every pixel to find out, which would also read the whole picture
// from the program file at once.
QPixmap RawPixmap(QImage image, qreal devicePixelRatio) {
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

// The packed picture of the size for the screen, and its device pixel ratio.
std::pair<RawPicture, qreal> ChooseRaw(const QString& name, qreal devicePixelRatio) {
    RegisterArtwork();
    if (devicePixelRatio > 1.0) {
        RawPicture large = RawArtwork(name + QStringLiteral("@2x"));
        if (!large.pieces.empty()) {
            return {std::move(large), 2.0};
        }
        // Without packed double-size pixels the PNG is the better picture.
        if (QResource(QStringLiteral(":/artwork/") + name + QStringLiteral("@2x.png")).isValid()) {
            return {};
        }
    }
    return {RawArtwork(name), 1.0};
}

QPixmap PngArtwork(const QString& name, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QPixmap large(QStringLiteral(":/artwork/") + name + QStringLiteral("@2x.png"));
        if (!large.isNull()) {
            large.setDevicePixelRatio(2.0);
            return large;
        }
    }
    return QPixmap(QStringLiteral(":/artwork/") + name + QStringLiteral(".png"));
}

} // namespace

QString ArtworkName(const QString& name, Tone tone, language::Language language) {
    if (name.startsWith(u"icon-")) {
        return name;
    }
    QString full = name;
    if (tone == Tone::Dark) {
        full += QStringLiteral("-dark");
    }
    const bool captioned = name == u"background" || name.startsWith(u"hover-");
    if (captioned && language != language::Language::Russian) {
        const QString translated = full + u'-' + language.Code();
        if (QResource(QStringLiteral(":/artwork-raw/") + translated).isValid() ||
            QResource(QStringLiteral(":/artwork/") + translated + QStringLiteral(".png"))
                .isValid()) {
            return translated;
        }
    }
    return full;
}

QPixmap LoadArtwork(const QString& baseName, qreal devicePixelRatio, Tone tone,
                    language::Language language) {
    const QString name = ArtworkName(baseName, tone, language);
    auto [raw, ratio] = ChooseRaw(name, devicePixelRatio);
    if (raw.pieces.empty()) {
        return PngArtwork(name, devicePixelRatio);
    }
    RawPiece& first = raw.pieces.front();
    if (raw.pieces.size() == 1 && first.place.isNull() && first.pixels.size() == raw.size) {
        return RawPixmap(std::move(first.pixels), ratio);
    }
    // Put back together on white, the colour the pieces were cut from.
    QImage whole(raw.size, first.pixels.format());
    whole.fill(Qt::white);
    QPainter painter(&whole);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const RawPiece& piece : raw.pieces) {
        painter.drawImage(piece.place, piece.pixels);
    }
    painter.end();
    return RawPixmap(std::move(whole), ratio);
}

Backdrop LoadBackdrop(const QString& baseName, qreal devicePixelRatio, Tone tone,
                      language::Language language) {
    const QString name = ArtworkName(baseName, tone, language);
    Backdrop backdrop;
    auto [raw, ratio] = ChooseRaw(name, devicePixelRatio);
    if (raw.pieces.empty()) {
        backdrop.pieces_.push_back({QPointF(), PngArtwork(name, devicePixelRatio)});
        return backdrop;
    }
    for (RawPiece& piece : raw.pieces) {
        backdrop.pieces_.push_back(
            {QPointF(piece.place) / ratio, RawPixmap(std::move(piece.pixels), ratio)});
    }
    return backdrop;
}

void Backdrop::Paint(QPainter& painter) const {
    // Qt hands a clipped picture of more than about 96 rows to a pool of drawing threads,
    // which the first paint would have to start; bands of 64 rows are drawn on this
    // thread, with the same pixels.
    constexpr int kBandRows = 64;
    for (const Piece& piece : pieces_) {
        const qreal ratio = piece.pixels.devicePixelRatio();
        const int width = piece.pixels.width();
        const int height = piece.pixels.height();
        for (int top = 0; top < height; top += kBandRows) {
            const QRect band(0, top, width, qMin(kBandRows, height - top));
            painter.drawPixmap(piece.place + QPointF(0, top / ratio), piece.pixels, band);
        }
    }
}

QIcon ProgramIcon() {
    // The window's icon is for title bars, task bars and window switchers, which draw it
    // at 64 pixels or less; larger pictures of it come from the installed icon theme. Every
    // size given here is converted and sent to the display at each start, and 128 and 256
    // would be four fifths of it.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        icon.addPixmap(LoadArtwork(QStringLiteral("icon-%1").arg(size), 1.0));
    }
    return icon;
}

} // namespace uc::ui

#include "Artwork.h"

#include <QByteArray>
#include <QImage>
#include <QResource>
#include <QtEndian>
#include <QtGlobal>

#include <cstdint>
#include <cstring>

// The pictures are packed into this static library; nothing refers to them by symbol,
// so the linker would drop them without this.
static void InitArtworkResources() {
    Q_INIT_RESOURCE(artwork);
    Q_INIT_RESOURCE(artwork_raw_normal);
    Q_INIT_RESOURCE(artwork_raw_double);
}

namespace uc::ui {

namespace {

constexpr qsizetype kRawHeaderSize = 16;

void ReleaseBytes(void* bytes) {
    delete static_cast<QByteArray*>(bytes);
}

// The raw pixels pack_artwork made of ":/artwork/<name>.png", or a null image when the
// picture was not packed. A picture stored uncompressed is not copied at all: the image
// reads it where the program file is mapped.
QImage RawArtwork(const QString& name) {
    const QResource resource(QStringLiteral(":/artwork-raw/") + name);
    if (!resource.isValid()) {
        return {};
    }
    const bool stored = resource.compressionAlgorithm() == QResource::NoCompression;
    QByteArray unpacked;
    if (!stored) {
        unpacked = resource.uncompressedData();
    }
    const auto* data =
        stored ? resource.data() : reinterpret_cast<const uchar*>(unpacked.constData());
    const qint64 size = stored ? resource.size() : unpacked.size();
    if (size < kRawHeaderSize || std::memcmp(data, "UCPX", 4) != 0) {
        return {};
    }
    const auto width = static_cast<int>(qFromLittleEndian<quint32>(data + 4));
    const auto height = static_cast<int>(qFromLittleEndian<quint32>(data + 8));
    const auto format = static_cast<QImage::Format>(qFromLittleEndian<quint32>(data + 12));
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    if (width <= 0 || height <= 0 || size - kRawHeaderSize < bytesPerLine * height) {
        return {};
    }
    const uchar* pixels = data + kRawHeaderSize;
    if (stored && reinterpret_cast<std::uintptr_t>(pixels) % 4 == 0) {
        return QImage(pixels, width, height, bytesPerLine, format);
    }
    if (!stored && reinterpret_cast<std::uintptr_t>(pixels) % 4 == 0) {
        auto* owner = new QByteArray(std::move(unpacked));
        return QImage(pixels, width, height, bytesPerLine, format, ReleaseBytes, owner);
    }
    // Rows must start on a 4-byte boundary; the resource compiler does not promise one.
    return QImage(pixels, width, height, bytesPerLine, format).copy();
}

// A raw picture as a pixmap. Telling the pixmap that the picture has transparent pixels
// spares it a look at every pixel to find out, which would also read the whole picture
// from the program file at once.
QPixmap RawPixmap(QImage image) {
    return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

void RegisterArtwork() {
    static const bool registered = (InitArtworkResources(), true);
    Q_UNUSED(registered);
}

} // namespace

QPixmap LoadArtwork(const QString& name, qreal devicePixelRatio) {
    RegisterArtwork();
    if (devicePixelRatio > 1.0) {
        QImage large = RawArtwork(name + QStringLiteral("@2x"));
        if (!large.isNull()) {
            large.setDevicePixelRatio(2.0);
            return RawPixmap(std::move(large));
        }
        QPixmap png(QStringLiteral(":/artwork/") + name + QStringLiteral("@2x.png"));
        if (!png.isNull()) {
            png.setDevicePixelRatio(2.0);
            return png;
        }
    }
    QImage raw = RawArtwork(name);
    if (!raw.isNull()) {
        return RawPixmap(std::move(raw));
    }
    return QPixmap(QStringLiteral(":/artwork/") + name + QStringLiteral(".png"));
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(LoadArtwork(QStringLiteral("icon-%1").arg(size), 1.0));
    }
    return icon;
}

} // namespace uc::ui

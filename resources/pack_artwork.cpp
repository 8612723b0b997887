// Repacks one picture of the artwork as raw pixels in the layout the program paints
// from, so that starting the program costs no image decoding:
//   "UCPX", then width, height and QImage::Format as little-endian 32-bit numbers,
//   then the rows, one 32-bit pixel in the building machine's byte order after another.
//   pack_artwork <picture.png> <picture.raw>

#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pack_artwork <picture.png> <picture.raw>\n");
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "pack_artwork: cannot read %s\n", argv[1]);
        return 1;
    }
    // The formats a pixmap keeps on a raster screen, so that nothing is converted when
    // the picture becomes one.
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pack_artwork: cannot write %s\n", argv[2]);
        return 1;
    }
    const quint32 header[] = {qToLittleEndian(quint32(image.width())),
                              qToLittleEndian(quint32(image.height())),
                              qToLittleEndian(quint32(image.format()))};
    out.write("UCPX", 4);
    out.write(reinterpret_cast<const char*>(header), sizeof(header));
    for (int y = 0; y < image.height(); ++y) {
        out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    }
    return out.error() == QFileDevice::NoError && out.flush() ? 0 : 1;
}

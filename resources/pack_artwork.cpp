// Repacks one picture of the artwork as raw pixels in the layout the program paints
// from, so that starting the program costs no image decoding. A picture without
// transparency is painted on white, so its white margins and white bands are left out:
// it is stored as the pieces that hold anything else.
//   "UCPX", then width, height, QImage::Format and the number of pieces; for each
//   piece its left, top, width and height, then its rows. Every number is a 32-bit
//   little-endian one; every pixel a 32-bit one in the building machine's byte order.
//   pack_artwork <picture.png> <picture.raw>

#include <QFile>
#include <QImage>
#include <QList>
#include <QRect>
#include <QtEndian>

#include <cstdio>
#include <initializer_list>

namespace {

constexpr QRgb kWhite = 0xffffffff;

// Bands of rows with anything but white, each cut to the columns it uses.
QList<QRect> NonWhitePieces(const QImage& image) {
    QList<QRect> pieces;
    int top = -1;
    int left = image.width();
    int right = -1;
    for (int y = 0; y <= image.height(); ++y) {
        int first = -1;
        int last = -1;
        if (y < image.height()) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (row[x] != kWhite) {
                    if (first < 0) {
                        first = x;
                    }
                    last = x;
                }
            }
        }
        if (first >= 0) {
            if (top < 0) {
                top = y;
            }
            left = qMin(left, first);
            right = qMax(right, last);
        } else if (top >= 0) {
            pieces.append(QRect(left, top, right - left + 1, y - top));
            top = -1;
            left = image.width();
            right = -1;
        }
    }
    return pieces;
}

void WriteNumbers(QFile& out, std::initializer_list<int> numbers) {
    for (int number : numbers) {
        const quint32 little = qToLittleEndian(static_cast<quint32>(number));
        out.write(reinterpret_cast<const char*>(&little), sizeof(little));
    }
}

} // namespace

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
    const bool transparent = image.hasAlphaChannel();
    image = image.convertToFormat(transparent ? QImage::Format_ARGB32_Premultiplied
                                              : QImage::Format_RGB32);
    const QList<QRect> pieces = transparent ? QList<QRect>{image.rect()} : NonWhitePieces(image);

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pack_artwork: cannot write %s\n", argv[2]);
        return 1;
    }
    out.write("UCPX", 4);
    WriteNumbers(out, {image.width(), image.height(), static_cast<int>(image.format()),
                       static_cast<int>(pieces.size())});
    for (const QRect& piece : pieces) {
        WriteNumbers(out, {piece.x(), piece.y(), piece.width(), piece.height()});
        for (int y = piece.top(); y <= piece.bottom(); ++y) {
            out.write(reinterpret_cast<const char*>(image.constScanLine(y)) + piece.x() * 4,
                      piece.width() * 4);
        }
    }
    return out.error() == QFileDevice::NoError && out.flush() ? 0 : 1;
}

#include "TextEncodings_p.h"

#include <QString>
#include <QStringDecoder>

#include <array>
#include <cstddef>
#include <vector>

namespace uc::prefs {

// Windows-1251, the code page a Russian Windows writes, from 0x80 on. 0x98 is not
// assigned and stays U+0098, as Windows converts it.
namespace {

constexpr char16_t kWindows1251[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

} // namespace

// The file's text in UTF-8.
QByteArray FromWindows1251(QByteArrayView bytes) {
    static constexpr std::array<char16_t, 256> kUnits = [] {
        std::array<char16_t, 256> units{};
        for (int i = 0; i < 256; ++i) {
            units[std::size_t(i)] = i < 0x80 ? char16_t(i) : kWindows1251[i - 0x80];
        }
        return units;
    }();
    QString text(bytes.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out[i] = kUnits[in[i]];
    }
    return text.toUtf8();
}

// `text` in Windows-1251, or nothing when a character is not in it.
std::optional<QByteArray> ToWindows1251(QStringView text) {
    // The byte of every UTF-16 unit, 0 for none (U+0000 is the one unit whose byte is 0).
    static const std::vector<unsigned char> kBytes = [] {
        std::vector<unsigned char> bytes(0x10000, 0);
        for (int i = 0; i < 0x80; ++i) {
            bytes[std::size_t(i)] = static_cast<unsigned char>(i);
        }
        for (int i = 0; i < 0x80; ++i) {
            bytes[kWindows1251[i]] = static_cast<unsigned char>(0x80 + i);
        }
        return bytes;
    }();
    QByteArray out(text.size(), Qt::Uninitialized);
    char* bytes = out.data();
    const char16_t* in = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const unsigned char byte = kBytes[in[i]];
        if (byte == 0 && in[i] != 0) {
            return std::nullopt;
        }
        bytes[i] = static_cast<char>(byte);
    }
    return out;
}

QByteArray ToUtf16Le(QStringView text) {
    QByteArray out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        out.append(static_cast<char>(c.unicode() & 0xFF));
        out.append(static_cast<char>(c.unicode() >> 8));
    }
    return out;
}

// Callers strip the file's byte-order mark themselves, so a U+FEFF left at the start is
// the text's own character (a hex(1) value may begin with one) and must be kept.
QString FromUtf16Le(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless |
                                                        QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString TextFromUtf8(QByteArrayView utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

} // namespace uc::prefs

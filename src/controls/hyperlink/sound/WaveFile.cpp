/*
 * Parses a RIFF WAVE file held in memory into a sample format and its raw samples by walking its
 * chunks in order.
 */
#include "WaveFile_p.h"

#include <QtEndian>

namespace uc::hyperlink {

std::optional<Wave> ParseWave(const QByteArray& data) {
    // A buffer shorter than the 12-byte header, or one without the RIFF and WAVE tags, is no
    // sound.
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    std::optional<QAudioFormat> format;
    qsizetype pos = 12;
    // Each chunk is a 4-byte id and a little-endian 32-bit size, then its body; the walk ends when
    // fewer than 8 bytes remain for a chunk header.
    while (pos + 8 <= data.size()) {
        const QByteArray id = data.mid(pos, 4);
        const qsizetype size = qFromLittleEndian<quint32>(bytes + pos + 4);
        const qsizetype body = pos + 8;
        // A chunk claiming more bytes than remain ends the parse, so no read runs past the data.
        if (size > data.size() - body) {
            return std::nullopt;
        }
        // Only the first 16 bytes of a format chunk are read; a shorter one is skipped.
        if (id == "fmt " && size >= 16) {
            const quint16 tag = qFromLittleEndian<quint16>(bytes + body);
            const quint16 channels = qFromLittleEndian<quint16>(bytes + body + 2);
            const quint32 rate = qFromLittleEndian<quint32>(bytes + body + 4);
            const quint16 bits = qFromLittleEndian<quint16>(bytes + body + 14);
            // Tag 1 is integer PCM; zero channels or a zero rate cannot be played.
            if (tag != 1 || channels == 0 || rate == 0) {
                return std::nullopt;
            }
            QAudioFormat f;
            f.setChannelCount(channels);
            f.setSampleRate(int(rate));
            switch (bits) {
            case 8:
                f.setSampleFormat(QAudioFormat::UInt8);
                break;
            case 16:
                f.setSampleFormat(QAudioFormat::Int16);
                break;
            case 32:
                f.setSampleFormat(QAudioFormat::Int32);
                break;
            default:
                return std::nullopt;
            }
            format = f;
        } else if (id == "data" && format) {
            return Wave{*format, data.mid(body, size)};
        }
        // An odd-sized body is followed by a pad byte: a 3-byte chunk at 12 puts the next one at
        // 12 + 8 + 3 + 1 = 24.
        pos = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace uc::hyperlink

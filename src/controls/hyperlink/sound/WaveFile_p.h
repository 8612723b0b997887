#pragma once

#include <QAudioFormat>
#include <QByteArray>

#include <optional>

namespace uc::hyperlink {

// A sound as the player hands it to the audio output.
struct Wave {
    QAudioFormat format;
    QByteArray samples;
};

// Reads a RIFF WAVE file with integer PCM samples (8, 16 or 32 bits); anything else,
// and a file whose chunks run past its end, is not a sound.
std::optional<Wave> ParseWave(const QByteArray& data);

} // namespace uc::hyperlink

// Windows plays a WAV held in memory itself, so the click sound needs no plugin here.
#include "controls/hyperlink/WavePlayer.h"

#include <windows.h>

#include <mmsystem.h>

namespace uc::hyperlink {

namespace {

WavePlayer* g_override = nullptr;

// The system reads the sound from memory while it plays, after PlaySoundW has
// returned: the data is kept here until the next sound, before which the playing one is
// stopped.
QByteArray& PlayingWave() {
    static QByteArray wave;
    return wave;
}

} // namespace

void PlayWave(const QByteArray& wave) {
    if (g_override != nullptr) {
        g_override->Play(wave);
        return;
    }
    PlaySoundW(nullptr, nullptr, 0);
    PlayingWave() = wave;
    // A copy of its own, not shared with the caller's, so that nothing can change it
    // while it plays.
    PlayingWave().detach();
    if (!PlayingWave().isEmpty()) {
        PlaySoundW(reinterpret_cast<LPCWSTR>(PlayingWave().constData()), nullptr,
                   SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
    }
}

void SetWavePlayer(WavePlayer* player) {
    g_override = player;
}

bool IsWavePlayerPluginLoaded() {
    return false; // no plugin: the system plays the sound
}

} // namespace uc::hyperlink

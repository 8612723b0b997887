#pragma once

#include <QByteArray>
#include <QtPlugin>

namespace uc::hyperlink {

// Plays a WAV file held in memory without waiting for it to end. Implemented by the
// wave-player plugin, so that the audio libraries are loaded only by a program that
// actually plays a sound.
class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    // Returns at once; plays nothing when the data is not a playable sound or there is
    // no audio device.
    virtual void Play(const QByteArray& wave) = 0;
};

// Plays `wave` through the plugin, which is loaded on the first call. Silent when the
// plugin cannot be found.
void PlayWave(const QByteArray& wave);

// Replaces the player (tests); null goes back to the plugin.
void SetWavePlayer(WavePlayer* player);

// Whether the plugin has been found and loaded so far.
bool IsWavePlayerPluginLoaded();

} // namespace uc::hyperlink

#define UC_WAVE_PLAYER_IID "org.example.Quillmore.UnitConverter.WavePlayer/1.0"
Q_DECLARE_INTERFACE(uc::hyperlink::WavePlayer, UC_WAVE_PLAYER_IID)

#pragma once

#include "controls/hyperlink/WavePlayer.h"

#include <QObject>

namespace uc::hyperlink {

// The WAV player on the desktop's default audio output. Each sound gets its own sink,
// which is dropped once the sound has ended.
class WavePlayerPlugin final : public QObject, public WavePlayer {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID UC_WAVE_PLAYER_IID)
    Q_INTERFACES(uc::hyperlink::WavePlayer)

public:
    void Play(const QByteArray& wave) override;
};

} // namespace uc::hyperlink

/*
 * Plays a WAV file on the default audio output: the data is parsed, checked against the device,
 * and read by a new sink from an in-memory buffer.
 */
#include "WavePlayerPlugin.h"

#include "WaveFile_p.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace uc::hyperlink {

void WavePlayerPlugin::Play(const QByteArray& wave) {
    const auto parsed = ParseWave(wave);
    if (!parsed) {
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(parsed->format)) {
        return;
    }
    // The buffer is a child of the sink, so deleting the sink frees both.
    auto* sink = new QAudioSink(device, parsed->format, this);
    auto* buffer = new QBuffer(sink);
    buffer->setData(parsed->samples);
    buffer->open(QIODevice::ReadOnly);
    // Idle means the buffer has been read to its end; only this sound's sink is stopped and
    // deleted.
    connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            sink->stop();
            sink->deleteLater();
        }
    });
    sink->start(buffer);
}

} // namespace uc::hyperlink

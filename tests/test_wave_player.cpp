// The click-sound plugin: found and loaded on first use, and silent rather than failing
// for data it cannot play or a machine without sound.
#include "controls/hyperlink/WavePlayer.h"

#include <QFile>
#include <QTest>

class TestWavePlayer : public QObject {
    Q_OBJECT

private slots:
    void loadsOnFirstUseAndPlaysSilentlyWithoutADevice() {
        QVERIFY(!uc::hyperlink::IsWavePlayerPluginLoaded());
        QFile file(QStringLiteral(":/sound/7"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray wave = file.readAll();

        uc::hyperlink::PlayWave(wave);
        QVERIFY(uc::hyperlink::IsWavePlayerPluginLoaded());
        for (const QByteArray& bad :
             {QByteArray(), QByteArray("RIFF"), wave.left(30), QByteArray("not a sound at all"),
              QByteArray(wave).replace(20, 1, "\x03")}) {
            uc::hyperlink::PlayWave(bad);
        }
        // Whatever started plays out in the background.
        QTest::qWait(100);
    }
};

QTEST_MAIN(TestWavePlayer)
#include "test_wave_player.moc"

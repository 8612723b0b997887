// The click-sound plugin: found and loaded on first use, and silent rather than failing
// for data it cannot play or a machine without sound. What it takes for a sound is read
// by ParseWave, checked here on its own: the machine running the tests may have no sound
// device, and then even a good sound plays nothing.
#include "WaveFile_p.h"
#include "controls/hyperlink/WavePlayer.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray ClickSound() {
    QFile file(QStringLiteral(":/sound/7"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `wave` with the little-endian number `value` of `bytes` bytes written at `offset`.
QByteArray Patched(QByteArray wave, qsizetype offset, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        wave[offset + i] = char((value >> (8 * i)) & 0xFF);
    }
    return wave;
}

} // namespace

class TestWavePlayer : public QObject {
    Q_OBJECT

private slots:
    void readsTheClickSound() {
        const QByteArray wave = ClickSound();
        // The canonical layout the bad cases below patch: "fmt " at 12, "data" at 36.
        QCOMPARE(wave.mid(12, 4), QByteArray("fmt "));
        QCOMPARE(wave.mid(36, 4), QByteArray("data"));
        const auto parsed = uc::hyperlink::ParseWave(wave);
        QVERIFY(parsed.has_value());
        const auto* bytes = reinterpret_cast<const uchar*>(wave.constData());
        QCOMPARE(parsed->format.channelCount(), int(qFromLittleEndian<quint16>(bytes + 22)));
        QCOMPARE(parsed->format.sampleRate(), int(qFromLittleEndian<quint32>(bytes + 24)));
        QCOMPARE(parsed->samples, wave.mid(44, qFromLittleEndian<quint32>(bytes + 40)));
    }

    void refusesWhatIsNoSound_data() {
        QTest::addColumn<QByteArray>("data");
        const QByteArray wave = ClickSound();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only RIFF") << QByteArray("RIFF");
        QTest::newRow("text") << QByteArray("not a sound at all");
        QTest::newRow("not WAVE") << QByteArray(wave).replace(8, 4, "AVI ");
        QTest::newRow("cut inside the format") << wave.left(30);
        QTest::newRow("float samples") << Patched(wave, 20, 3, 2);
        QTest::newRow("no channels") << Patched(wave, 22, 0, 2);
        QTest::newRow("rate 0") << Patched(wave, 24, 0, 4);
        QTest::newRow("24-bit samples") << Patched(wave, 34, 24, 2);
        QTest::newRow("data longer than the file") << Patched(wave, 40, 0xFFFFFFF0u, 4);
        QTest::newRow("data before any format") << wave.left(12) + wave.mid(36);
        QTest::newRow("format without data") << wave.left(36);
    }
    void refusesWhatIsNoSound() {
        QFETCH(QByteArray, data);
        QVERIFY(!uc::hyperlink::ParseWave(data).has_value());
    }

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

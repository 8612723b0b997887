// Keystroke latency of the quantity box: from a typed character reaching txtFrom to the
// new result in txtTo, with both units chosen, so that each keystroke runs one
// conversion including its read of the store. Offscreen, with a private store holding
// all six values, alone or among 200,000 other keys. Goals: median under 100
// microseconds, and a keystroke with 200,000 keys in the store costs at most twice one
// with the six values alone.
//   build/bench/bench_keystroke

#include "Samples.h"

#include "platform/MessageBoxes.h"
#include "prefs/Preferences.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

class SilentBoxes final : public uc::platform::MessageBoxes {
public:
    void Show(uc::platform::MessageIcon, const QString&) override { ++shown; }
    int shown = 0;
};

void Click(QWidget* window, const char* name) {
    auto* button = window->findChild<QRadioButton*>(QLatin1String(name));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}

// Fills the store with `keys` keys of one value each, beside the program's own key.
void AddKeys(const QString& configHome, int keys) {
    if (keys == 0) {
        return;
    }
    QByteArray text("REGEDIT4\n");
    for (int i = 0; i < keys; ++i) {
        text += "\n[HKEY_CURRENT_USER\\Software\\Bench\\Key" + QByteArray::number(i) +
                "]\n\"Value\"=\"" + QByteArray::number(i) + "\"\n";
    }
    QDir().mkpath(configHome + QStringLiteral("/quillmore-unit-converter"));
    QFile file(configHome + QStringLiteral("/quillmore-unit-converter/registry.reg"));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text);
    }
}

void Keystroke(benchmark::State& state) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    AddKeys(config.path(), static_cast<int>(state.range(0)));
    using namespace uc::prefs;
    WritePreference(kTopMost, QStringLiteral("0"));
    WritePreference(kSavePositionOnScreen, QStringLiteral("1"));
    WritePreference(kRunManyCopies, QStringLiteral("1"));
    WritePreference(kRoundResult, QStringLiteral("1"));
    WritePreference(kMainLeft, QStringLiteral("4530"));
    WritePreference(kMainTop, QStringLiteral("2880"));

    SilentBoxes boxes;
    uc::ui::frmMain window(boxes, [] {});
    window.Load();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return;
    }
    Click(&window, "optFrom12"); // Верста [русская]
    Click(&window, "optTo04");   // Дюйм
    auto* quantity = window.findChild<QLineEdit*>(QStringLiteral("txtFrom"));
    auto* result = window.findChild<QLineEdit*>(QStringLiteral("txtTo"));
    quantity->end(false);

    std::vector<double> samples;
    bool grow = true;
    for (auto _ : state) {
        const QString before = result->text();
        const Clock::time_point start = Clock::now();
        // "1" then Backspace, so that the quantity stays "1" or "11" and every key
        // converts.
        if (grow) {
            QTest::sendKeyEvent(QTest::Press, quantity, Qt::Key_1, '1', Qt::NoModifier);
        } else {
            QTest::sendKeyEvent(QTest::Press, quantity, Qt::Key_Backspace, '\b', Qt::NoModifier);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        samples.push_back(seconds * 1e6);
        if (result->text() == before) {
            state.SkipWithError("the result did not change");
            return;
        }
        QTest::sendKeyEvent(QTest::Release, quantity, grow ? Qt::Key_1 : Qt::Key_Backspace,
                            grow ? '1' : '\b', Qt::NoModifier);
        grow = !grow;
    }
    if (boxes.shown != 0) {
        state.SkipWithError("a message box was shown");
    }
    state.counters["median_us"] = Percentile(samples, 0.5);
    state.counters["p99_us"] = Percentile(samples, 0.99);
}
BENCHMARK(Keystroke)->Arg(0)->Arg(200000)->UseManualTime()->Iterations(20000)->Unit(
    benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

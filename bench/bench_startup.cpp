// Start-up cost of the main window: from constructing QApplication to the window loaded
// and first painted, and the process's peak memory, against two references started the
// same way: a bare QWidget of the same size, and the same bare window showing as many
// labels as the main window shows captions, in the same fonts. The second is the floor
// for a window that draws text; the goal is at most 1.10 times it, in time and in
// memory. Each start is a fresh process (this program run with --child), so that
// nothing is warm but the disk cache; the three kinds take turns.
//   build/bench/bench_startup            (offscreen)
//   QT_QPA_PLATFORM=xcb xvfb-run -a build/bench/bench_startup

#include "Samples.h"

#include "app/FontConfigWarmUp.h"
#include "app/PlatformChoice.h"
#include "app/modMain.h"
#include "convert/Catalog.h"
#include "platform/QtMessageBoxes.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Reports the time of the first paint of `target`, once the paint has been handled.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* target, Clock::time_point start) : start_(start) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [this] { Finish(); });
        }
        return false;
    }

private:
    void Finish() const {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start_).count();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%lld %ld\n", static_cast<long long>(elapsed), usage.ru_maxrss);
        std::fflush(stdout);
        _exit(0);
    }

    Clock::time_point start_;
    bool seen_ = false;
};

// The captions the main window shows when it opens, as plain labels: the menu's heading
// and twelve categories in the menu's font, and in the window's font the twenty length
// units of both lists (in its condensed face, as there), three frame captions, the
// button, the version line and the quantity.
void AddCaptions(QWidget& window) {
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    window.setFont(windowFont);
    QFont menuFont(QStringLiteral("Courier New"));
    menuFont.setPixelSize(13);
    menuFont.setStyleHint(QFont::TypeWriter);
    QFont unitFont = windowFont;
    unitFont.setStretch(QFont::Condensed);
    std::array<int, 4> tops{}; // of the next label in each of four columns
    auto add = [&](const QString& text, const QFont* font, int column) {
        auto* label = new QLabel(text, &window);
        if (font != nullptr) {
            label->setFont(*font);
        }
        label->setGeometry(150 * column, tops[column], 150, 16);
        tops[column] += 20;
    };
    add(QStringLiteral("Область величин:"), &menuFont, 0);
    for (const uc::convert::Category* category : uc::convert::MenuOrder()) {
        add(QString::fromUtf16(category->menuCaption), &menuFont, 0);
    }
    const uc::convert::Category& length = *uc::convert::MenuOrder().front();
    for (int side = 0; side < 2; ++side) {
        for (int row = 0; row < length.unitCount(); ++row) {
            add(length.unitName(row).toString(), &unitFont, 1 + side);
        }
    }
    for (const char16_t* text :
         {u"Количество величин:", u"Из:", u"В:", u"Конвертировать", u"v.3.5.1 build 205.", u"1"}) {
        add(QString::fromUtf16(text), nullptr, 3);
    }
}

int RunChild(const std::string& what, int argc, char* argv[]) {
    const Clock::time_point start = Clock::now();
    if (what == "bare" || what == "text") {
        QApplication app(argc, argv);
        QWidget window;
        window.setFixedSize(617, 457);
        if (what == "text") {
            AddCaptions(window);
        }
        FirstPaint paint(&window, start);
        window.show();
        return app.exec();
    }
    // The program's own start, as main.cpp does it.
    uc::app::FontConfigWarmUp fonts;
    uc::app::PlatformOverride platform(
        uc::app::ChoosePlatform(uc::app::PlatformEnvironment::Current(argc, argv)));
    QApplication app(argc, argv);
    platform.Restore();
    fonts.Wait();
    uc::platform::QtMessageBoxes boxes;
    const auto program = uc::app::Main(boxes);
    if (!program) {
        return 1;
    }
    FirstPaint paint(program->window.get(), start);
    program->window->update();
    return app.exec();
}

std::string g_self;
std::map<std::string, std::vector<double>> g_times;  // milliseconds
std::map<std::string, std::vector<double>> g_memory; // megabytes

void Startup(benchmark::State& state, const std::string& what) {
    const std::string command = g_self + " --child=" + what;
    for (auto _ : state) {
        FILE* child = popen(command.c_str(), "r");
        long long nanoseconds = 0;
        long kilobytes = 0;
        const bool read =
            child != nullptr && std::fscanf(child, "%lld %ld", &nanoseconds, &kilobytes) == 2;
        if (child != nullptr) {
            pclose(child);
        }
        if (!read) {
            state.SkipWithError("the child reported nothing");
            return;
        }
        state.SetIterationTime(static_cast<double>(nanoseconds) * 1e-9);
        g_times[what].push_back(static_cast<double>(nanoseconds) * 1e-6);
        g_memory[what].push_back(static_cast<double>(kilobytes) / 1024.0);
    }
    state.counters["median_ms"] = Percentile(g_times[what], 0.5);
    state.counters["peak_rss_MB"] = Percentile(g_memory[what], 0.5);
}

} // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--child=", 8) == 0) {
            return RunChild(argv[i] + 8, argc, argv);
        }
    }
    // The children start with a private store, without a display, and each may run.
    QTemporaryDir config;
    QTemporaryDir runtime;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    g_self = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : argv[0];

    // Taking turns, so that a busy moment of the machine falls on all three alike.
    constexpr int kRounds = 10;
    constexpr int kStartsPerRound = 3;
    const std::vector<std::string> kinds = {"bare", "text", "window"};
    for (int round = 0; round < kRounds; ++round) {
        for (const std::string& what : kinds) {
            benchmark::RegisterBenchmark(("Startup/" + what).c_str(),
                                         [what](benchmark::State& state) { Startup(state, what); })
                ->UseManualTime()
                ->Iterations(kStartsPerRound)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    auto spread = [](const std::vector<double>& samples) {
        char text[64];
        std::snprintf(text, sizeof text, "%.1f (%.1f to %.1f)", Percentile(samples, 0.5),
                      Percentile(samples, 0.1), Percentile(samples, 0.9));
        return std::string(text);
    };
    std::printf("\nmedian (10th to 90th percentile) of %d starts each\n",
                kRounds * kStartsPerRound);
    for (const std::string& what : kinds) {
        std::printf("  %-6s  first paint %s ms, peak memory %s MB\n", what.c_str(),
                    spread(g_times[what]).c_str(), spread(g_memory[what]).c_str());
    }
    auto ratio = [](std::map<std::string, std::vector<double>>& samples, const char* base) {
        const double reference = Percentile(samples[base], 0.5);
        return reference > 0 ? Percentile(samples["window"], 0.5) / reference : 0.0;
    };
    std::printf("main window to the text window: time %.2f, memory %.2f (goal <= 1.10)\n",
                ratio(g_times, "text"), ratio(g_memory, "text"));
    std::printf("main window to the bare window: time %.2f, memory %.2f\n", ratio(g_times, "bare"),
                ratio(g_memory, "bare"));
    return 0;
}

// Start-up cost of the main window: from constructing QApplication to the window loaded
// and first painted, and the process's peak memory, against a bare QWidget of the same
// size started the same way. Each start is a fresh process (this program run with
// --child), so that nothing is warm but the disk cache. The goal is at most 1.25 times
// the bare window, in time and in memory.
//   build/bench/bench_startup

#include "Samples.h"

#include "app/FontConfigWarmUp.h"
#include "app/PlatformChoice.h"
#include "app/modMain.h"
#include "platform/QtMessageBoxes.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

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

int RunChild(const std::string& what, int argc, char* argv[]) {
    const Clock::time_point start = Clock::now();
    if (what == "bare") {
        QApplication app(argc, argv);
        QWidget window;
        window.setFixedSize(617, 457);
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

    for (const char* what : {"bare", "window"}) {
        benchmark::RegisterBenchmark((std::string("Startup/") + what).c_str(),
                                     [what](benchmark::State& state) { Startup(state, what); })
            ->UseManualTime()
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double bareTime = Percentile(g_times["bare"], 0.5);
    const double windowTime = Percentile(g_times["window"], 0.5);
    const double bareMemory = Percentile(g_memory["bare"], 0.5);
    const double windowMemory = Percentile(g_memory["window"], 0.5);
    std::printf("\nmedian start to first paint: bare %.1f ms, main window %.1f ms, ratio %.2f "
                "(goal <= 1.25)\n",
                bareTime, windowTime, bareTime > 0 ? windowTime / bareTime : 0.0);
    std::printf(
        "median peak memory: bare %.1f MB, main window %.1f MB, ratio %.2f (goal <= 1.25)\n",
        bareMemory, windowMemory, bareMemory > 0 ? windowMemory / bareMemory : 0.0);
    return 0;
}

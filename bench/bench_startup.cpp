// Start-up as a person sees it: from the exec of the program to its window on the screen
// (MapNotify) and to the window's first drawn pixels (the first DAMAGE event on it),
// timed from outside through the X server, and the peak memory (VmHWM) once the started
// process has gone quiet. The program and the text window (bench_text_window: the main
// window's sixty captions as labels, in its fonts) are started in turns, each round in
// the other order, with private XDG folders, a typical store and no session bus, so that
// a paired comparison sees the same machine. Goals: first pixels at most 1.05 times the
// text window (paired median), peak memory at most 1.10 times.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_startup [--rounds N] [--wm MODE]
// MODE is "none" (the default), "openbox" (openbox runs on the display, frames and all,
// as a person meets the program) or "both" (the same rounds once in each mode).
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_startup --callgrind
// --callgrind runs each once under callgrind instead and counts the instructions of every
// thread up to the end of the window's first flush (QBackingStore::flush) to the X
// server: the same figures on a busy machine as on a quiet one.

#include "Samples.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
namespace fs = std::filesystem;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Ends the run, removing the private folders on the way out.
[[noreturn]] void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

// One start of one binary, as seen from outside.
struct Sample {
    double mapMs = 0;
    double firstPixelsMs = 0;
    double peakMiB = 0;
};

// The private folders every start gets, and the store the program finds in them.
class Sandbox {
public:
    Sandbox() {
        char pattern[] = "/tmp/bench_startup.XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            Fail("cannot make a temporary folder");
        }
        root_ = pattern;
        for (const char* folder : {"config", "runtime", "cache", "data", "state"}) {
            fs::create_directory(root_ / folder);
            fs::permissions(root_ / folder, fs::perms::owner_all);
        }
        // A store as a user who has pressed Ok once and keeps the position has it.
        fs::create_directory(root_ / "config/quillmore-unit-converter");
        std::ofstream(root_ / "config/quillmore-unit-converter/registry.reg")
            << "REGEDIT4\n\n"
               "[HKEY_CURRENT_USER\\Software\\Quillmore Ostrand\\Unit Converter 3.5\\"
               "Preferences]\n"
               "\"TopMost\"=\"0\"\n\"SavePositionOnScreen\"=\"1\"\n\"RunManyCopies\"=\"1\"\n"
               "\"RoundResult\"=\"1\"\n\"MainLeft\"=\"4530\"\n\"MainTop\"=\"3000\"\n";
    }
    ~Sandbox() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const fs::path& root() const { return root_; }

    // This process's environment with the private folders, the X11 platform and a
    // session bus address that refuses at once: the same for every start.
    std::vector<std::string> Environment() const {
        static const std::vector<std::string> kReplaced = {
            "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME",           "XDG_DATA_HOME",
            "XDG_STATE_HOME",  "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER",
            "WAYLAND_DISPLAY", "UC_MESSAGE_LOG"};
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            if (std::find(kReplaced.begin(), kReplaced.end(), name) == kReplaced.end()) {
                environment.push_back(text);
            }
        }
        const std::string root = root_.string();
        environment.push_back("XDG_CONFIG_HOME=" + root + "/config");
        environment.push_back("XDG_RUNTIME_DIR=" + root + "/runtime");
        environment.push_back("XDG_CACHE_HOME=" + root + "/cache");
        environment.push_back("XDG_DATA_HOME=" + root + "/data");
        environment.push_back("XDG_STATE_HOME=" + root + "/state");
        environment.push_back("QT_QPA_PLATFORM=xcb");
        environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + root + "/no-bus");
        return environment;
    }

private:
    fs::path root_;
};

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& env) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : env) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        Fail("cannot start " + arguments[0]);
    }
    return pid;
}

// A field of /proc/<pid>/status in kB, or nothing.
std::optional<long> StatusKiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return std::nullopt;
}

// The CPU time of a process and all its threads, in clock ticks.
long long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    // Fields after the name: state is the 3rd field of the line, utime the 14th.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14) {
            utime = std::stoll(field);
        } else if (index == 15) {
            stime = std::stoll(field);
        }
    }
    return utime + stime;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(milliseconds(5));
    }
}

// The watcher: sees every top-level window the started process makes, maps and draws.
class Display {
public:
    Display() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) {
            Fail("no X display (run under xvfb-run -a)");
        }
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || !damage->present) {
            Fail("the X server has no DAMAGE extension");
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_,
                                            xcb_damage_query_version(connection_, 1, 1), nullptr));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }

    // Whether a window manager runs: it puts the program's window in a frame of its own.
    void SetManaged(bool managed) { managed_ = managed; }

    // Whether a window manager says so on the root window, through a window that exists.
    bool ManagerRuns() {
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
        if (atom == nullptr) {
            return false;
        }
        xcb_get_property_reply_t* property = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, root_, atom->atom, XCB_ATOM_WINDOW, 0, 1),
            nullptr);
        free(atom);
        const bool set = property != nullptr && xcb_get_property_value_length(property) == 4;
        free(property);
        return set;
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Starts `arguments`, waits for its window to be mapped and drawn, then for the
    // process to go quiet, reads its peak memory and stops it. `patience` scales the
    // waits, for a process that runs under a simulator.
    Sample Time(const std::vector<std::string>& arguments, const std::vector<std::string>& env,
                int patience = 1) {
        Drain();
        Sample sample;
        const Clock::time_point start = Clock::now();
        const pid_t pid = Spawn(arguments, env);
        xcb_window_t mapped = XCB_WINDOW_NONE;
        std::vector<xcb_window_t> framed;
        bool drawn = false;
        const Clock::time_point deadline = start + std::chrono::seconds(10 * patience);
        while (!drawn) {
            xcb_generic_event_t* event = Next(deadline);
            if (event == nullptr) {
                Stop(pid);
                Fail(arguments.back() + ": no window was drawn in time");
            }
            const Clock::time_point seen = Clock::now();
            const uint8_t type = event->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation: the first pixels come after the map. Its own
                // map is seen too once a window manager has moved it into a frame.
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                const uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(connection_, created->window, XCB_CW_EVENT_MASK,
                                             &structure);
                xcb_flush(connection_);
            } else if (type == XCB_REPARENT_NOTIFY) {
                framed.push_back(reinterpret_cast<xcb_reparent_notify_event_t*>(event)->window);
            } else if (type == XCB_MAP_NOTIFY && mapped == XCB_WINDOW_NONE) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                // Under a window manager the program's window is the one it framed; the
                // frame's own map and pixels are the manager's.
                const bool ours = !managed_ || std::find(framed.begin(), framed.end(),
                                                         map->window) != framed.end();
                if (!map->override_redirect && ours) {
                    mapped = map->window;
                    sample.mapMs = Ms(seen - start);
                }
            } else if (type == damageEvent_ && mapped != XCB_WINDOW_NONE) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (damage->drawable == mapped) {
                    sample.firstPixelsMs = Ms(seen - start);
                    drawn = true;
                }
            }
            free(event);
        }
        // Quiet: no CPU time used for 200 ms (a few seconds at most).
        long long ticks = CpuTicks(pid);
        const Clock::time_point settleDeadline = Clock::now() + std::chrono::seconds(3 * patience);
        for (int quiet = 0; quiet < 4 && Clock::now() < settleDeadline;) {
            std::this_thread::sleep_for(milliseconds(50 * patience));
            Drain();
            const long long now = CpuTicks(pid);
            quiet = now == ticks ? quiet + 1 : 0;
            ticks = now;
        }
        sample.peakMiB = static_cast<double>(StatusKiB(pid, "VmHWM").value_or(0)) / 1024.0;
        Stop(pid);
        return sample;
    }

private:
    // The next event, or null once `deadline` has passed.
    xcb_generic_event_t* Next(Clock::time_point deadline) {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                return event;
            }
            if (xcb_connection_has_error(connection_)) {
                Fail("lost the X display");
            }
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                return nullptr;
            }
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()));
        }
    }

    void Drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            free(event);
        }
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    uint8_t damageEvent_ = 0;
    bool managed_ = false;
};

// openbox on the display for as long as it lives.
class WindowManager {
public:
    explicit WindowManager(Display& display) : display_(display) {
        std::vector<std::string> env;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            env.emplace_back(*entry);
        }
        pid_ = Spawn({"openbox", "--sm-disable"}, env);
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
        while (!display_.ManagerRuns()) {
            if (Clock::now() > deadline) {
                Stop(pid_);
                Fail("openbox did not start");
            }
            std::this_thread::sleep_for(milliseconds(20));
        }
        display_.SetManaged(true);
    }
    ~WindowManager() {
        display_.SetManaged(false);
        Stop(pid_);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

private:
    Display& display_;
    pid_t pid_ = 0;
};

struct Kind {
    const char* name;
    const char* stem; // of its files
    std::string path;
};

std::string Spread(const std::vector<double>& samples, const char* format) {
    char text[96];
    const std::string pattern = std::string(format) + " (" + format + " to " + format + ")";
    std::snprintf(text, sizeof text, pattern.c_str(), Percentile(samples, 0.5),
                  Percentile(samples, 0.1), Percentile(samples, 0.9));
    return text;
}

int Timings(Display& display, const Sandbox& sandbox, const std::vector<Kind>& kinds, int rounds,
            const char* mode) {
    const std::vector<std::string> env = sandbox.Environment();
    // One start of each, not counted, so that every counted start finds warm caches.
    for (const Kind& kind : kinds) {
        display.Time({kind.path}, env);
    }
    std::map<std::string, std::vector<Sample>> samples;
    for (int round = 0; round < rounds; ++round) {
        // Each round in the other order, so that neither always starts second.
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const Kind& kind = kinds[round % 2 == 0 ? i : kinds.size() - 1 - i];
            samples[kind.name].push_back(display.Time({kind.path}, env));
        }
    }

    const std::vector<Sample>& ours = samples[kinds[0].name];
    const std::vector<Sample>& floor = samples[kinds[1].name];
    struct Measure {
        const char* name;
        double Sample::*field;
        const char* unit;
        double goal;
    };
    const Measure measures[] = {{"exec to map", &Sample::mapMs, "ms", 0},
                                {"exec to first pixels", &Sample::firstPixelsMs, "ms", 1.05},
                                {"peak memory (VmHWM)", &Sample::peakMiB, "MiB", 1.10}};
    std::printf("%s: %d rounds, the program and the text window in turns; median (10th to 90th "
                "percentile)\n\n",
                mode, rounds);
    std::printf("%-22s %-26s %-26s %s\n", "", kinds[0].name, kinds[1].name, "paired ratio");
    for (const Measure& measure : measures) {
        std::vector<double> a;
        std::vector<double> b;
        std::vector<double> ratio;
        for (int round = 0; round < rounds; ++round) {
            a.push_back(ours[round].*measure.field);
            b.push_back(floor[round].*measure.field);
            ratio.push_back(b.back() > 0 ? a.back() / b.back() : 0);
        }
        std::string goal;
        if (measure.goal > 0) {
            char text[32];
            std::snprintf(text, sizeof text, "  goal <= %.2f", measure.goal);
            goal = text;
        }
        std::printf("%-22s %-26s %-26s %s%s\n", measure.name,
                    (Spread(a, "%.1f") + " " + measure.unit).c_str(),
                    (Spread(b, "%.1f") + " " + measure.unit).c_str(), Spread(ratio, "%.3f").c_str(),
                    goal.c_str());
    }
    std::printf("\n");
    return 0;
}

// The instruction count of each thread, from callgrind's files: the main thread's from
// the start to the end of the first flush of a window to the X server (the first dump,
// "<stem>.<pid>.1-01"), every other thread's to the end of the process ("<stem>.<pid>-NN"):
// those threads have done their part by the first flush, or do little after it.
std::vector<long long> InstructionsToFirstFlush(const fs::path& folder, const std::string& stem) {
    std::map<std::string, long long> threads; // by thread number, "01" the main thread
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(stem + ".", 0) != 0) {
            continue;
        }
        const std::string rest = name.substr(stem.size() + 1); // <pid>.1-01 or <pid>-NN
        const std::size_t dash = rest.find('-');
        if (dash == std::string::npos) {
            continue;
        }
        const std::string thread = rest.substr(dash + 1);
        const bool firstDump = rest.compare(dash - 2, 2, ".1") == 0;
        const bool atExit = rest.find('.') == std::string::npos;
        if (!(thread == "01" ? firstDump : atExit)) {
            continue;
        }
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line)) {
            if (line.rfind("summary:", 0) == 0) {
                threads[thread] = std::stoll(line.substr(line.find(':') + 1));
            }
        }
    }
    std::vector<long long> counts;
    if (threads.count("01") == 0) {
        return counts;
    }
    for (const auto& [thread, count] : threads) {
        counts.push_back(count);
    }
    return counts;
}

int Instructions(Display& display, const Sandbox& sandbox, const std::vector<Kind>& kinds) {
    const std::vector<std::string> env = sandbox.Environment();
    const fs::path folder = sandbox.root() / "callgrind";
    fs::create_directory(folder);
    std::printf("instructions (millions): the main thread's from exec to the end of the "
                "window's first flush, the other threads' in all\n");
    std::map<std::string, long long> mainThread;
    std::map<std::string, long long> all;
    for (const Kind& kind : kinds) {
        const std::string stem = kind.stem;
        display.Time({"valgrind", "--tool=callgrind", "--separate-threads=yes",
                      "--dump-after=QBackingStore::flush*",
                      "--callgrind-out-file=" + (folder / stem).string() + ".%p",
                      "--log-file=" + (folder / stem).string() + ".log", kind.path},
                     env, 20);
        const std::vector<long long> counts = InstructionsToFirstFlush(folder, stem);
        if (counts.empty()) {
            Fail(std::string(kind.name) + ": callgrind wrote no first flush");
        }
        std::printf("  %-12s main %.1f", kind.name, static_cast<double>(counts.front()) / 1e6);
        long long sum = 0;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            sum += std::max(counts[i], 0LL);
            if (i > 0) {
                std::printf(", thread %zu %.1f", i + 1, static_cast<double>(counts[i]) / 1e6);
            }
        }
        std::printf(", all %.1f\n", static_cast<double>(sum) / 1e6);
        mainThread[kind.name] = counts.front();
        all[kind.name] = sum;
    }
    std::printf("ratio: main thread %.3f, all threads %.3f\n",
                static_cast<double>(mainThread[kinds[0].name]) / mainThread[kinds[1].name],
                static_cast<double>(all[kinds[0].name]) / all[kinds[1].name]);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    int rounds = 40;
    bool callgrind = false;
    std::string wm = "none";
    std::vector<Kind> kinds = {{"program", "program", UC_PROGRAM},
                               {"text window", "text-window", UC_TEXT_WINDOW}};
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (argument == "--wm" && i + 1 < argc) {
            wm = argv[++i];
            if (wm != "none" && wm != "openbox" && wm != "both") {
                std::fprintf(stderr, "bench_startup: --wm takes none, openbox or both\n");
                return 2;
            }
        } else if (argument == "--callgrind") {
            callgrind = true;
        } else if (argument == "--program" && i + 1 < argc) {
            kinds[0].path = argv[++i];
        } else if (argument == "--text-window" && i + 1 < argc) {
            kinds[1].path = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: bench_startup [--rounds N] [--wm none|openbox|both] [--callgrind] "
                         "[--program PATH] "
                         "[--text-window PATH]\n");
            return 2;
        }
    }
    signal(SIGPIPE, SIG_IGN);
    try {
        Display display;
        const Sandbox sandbox;
        if (callgrind) {
            return Instructions(display, sandbox, kinds);
        }
        int status = 0;
        if (wm != "openbox") {
            status = Timings(display, sandbox, kinds, rounds, "no window manager");
        }
        if (wm != "none" && status == 0) {
            const WindowManager openbox(display);
            status = Timings(display, sandbox, kinds, rounds, "under openbox");
        }
        return status;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_startup: %s\n", error.what());
        return 1;
    }
}

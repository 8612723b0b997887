#pragma once

#include <QString>

#include <memory>

namespace uc::platform {
class MessageBoxes;
}
namespace uc::ui {
class frmMain;
}

namespace uc::app {

// What a second copy is told when the user does not allow several copies.
inline constexpr char16_t kAlreadyRunningText[] =
    u"Программа уже запущена! Чтобы запустить программу несколько раз, включите опцию "
    u"<Разрешить запуск нескольких копий программы> в диалоговом окне Параметры программы.";

// The running-copies lock, a file beside the store, so that copies sharing a config
// folder see each other whatever their runtime folders. Every running copy holds a
// read lock on it for its whole life; a starting copy that may run only alone first
// takes a write lock, which tests for the others and marks itself in one step. The
// kernel drops a copy's locks when it ends, however it ends, so a crash never blocks
// a start.
class SingleCopyLock {
public:
    // Opens (and creates) the lock file; holds nothing yet.
    SingleCopyLock();
    ~SingleCopyLock();
    SingleCopyLock(const SingleCopyLock&) = delete;
    SingleCopyLock& operator=(const SingleCopyLock&) = delete;

    // Asks without waiting whether another copy runs, or is starting and testing at the
    // same moment; of copies that ask at the same instant, exactly one hears no. After
    // a no, this copy counts as running. False when the lock file cannot be used: then
    // nothing can tell, and the copy may start.
    bool AnotherCopyRuns();
    // Holds the read lock from now on: turns the write lock into it at once, or waits
    // while a starting copy holds the write lock for its test, a moment.
    void HoldShared();

    // "running.lock" in the store's folder.
    static QString Path();

private:
    int fd_ = -1;
};

// A started program: the main window, shown, and the lock that marks the copy as
// running. Both live until the program ends.
struct RunningProgram {
    std::unique_ptr<SingleCopyLock> lock;
    std::unique_ptr<ui::frmMain> window;
    ~RunningProgram();
};

// Starts the program: refuses with the information box when another copy runs and the
// user allows only one (and then returns null, having created no window and written
// nothing), else creates the main window, reports a failed load with the error box,
// and shows the window.
std::unique_ptr<RunningProgram> Main(platform::MessageBoxes& boxes);

// From here on a crash of the closing process leaves no core dump.
void SetExitErrorMode();

} // namespace uc::app

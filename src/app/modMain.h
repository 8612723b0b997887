#pragma once

#include <QString>

#include <memory>

namespace uc {
class MessageBoxes;
namespace ui {
class frmMain;
}
} // namespace uc

namespace uc::app {

// What a second copy is told when the user does not allow several copies.
inline constexpr char16_t kAlreadyRunningText[] =
    u"Программа уже запущена! Чтобы запустить программу несколько раз, включите опцию "
    u"<Разрешить запуск нескольких копий программы> в диалоговом окне Параметры программы.";

// The running-copies lock: every running copy holds it shared for its whole life, and a
// starting copy that gets it exclusively knows that no other copy runs. The kernel
// drops a copy's hold when it ends, however it ends, so a crash never blocks a start.
class SingleCopyLock {
public:
    // Opens (and creates) the lock file; holds nothing yet.
    SingleCopyLock();
    ~SingleCopyLock();
    SingleCopyLock(const SingleCopyLock&) = delete;
    SingleCopyLock& operator=(const SingleCopyLock&) = delete;

    // Asks without waiting whether another copy holds the lock. False when the lock
    // file cannot be used: then nothing can tell, and the copy may start.
    bool AnotherCopyRuns();
    // Holds the lock shared from now on.
    void HoldShared();

    // $XDG_RUNTIME_DIR/quillmore-unit-converter.lock, or "running.lock" in the store's
    // folder when the runtime folder is not set, missing or not writable. A lock that
    // cannot be made there either leaves nothing to tell: the copy starts.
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
std::unique_ptr<RunningProgram> Main(MessageBoxes& boxes);

// From here on a crash of the closing process leaves no core dump.
void SetExitErrorMode();

} // namespace uc::app

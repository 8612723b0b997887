#pragma once

#include "app/SingleCopyLock.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace uc::platform {
class MessageBoxes;
}
namespace uc::ui {
class frmMain;
}

namespace uc::app {

// What a second copy is told when the user does not allow several copies.
// Untranslated; QCoreApplication::translate("uc::app::Main", kAlreadyRunningText) gives
// the user's language.
inline constexpr char kAlreadyRunningText[] = QT_TRANSLATE_NOOP(
    "uc::app::Main",
    "Программа уже запущена! Чтобы запустить программу несколько раз, включите опцию "
    "<Разрешить запуск нескольких копий программы> в диалоговом окне Параметры программы.");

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

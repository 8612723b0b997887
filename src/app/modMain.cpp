#include "app/modMain.h"

#include "errors/AppError.h"
#include "platform/MessageBoxes.h"
#include "prefs/Preferences.h"
#include "ui/main/FirstPaint.h"
#include "ui/main/frmMain.h"

#include <QCoreApplication>

namespace uc::app {

namespace {

// "An object was unloaded while it was being loaded": never worth a message.
constexpr int kUnloadedWhileLoading = 364;

} // namespace

RunningProgram::~RunningProgram() = default;

std::unique_ptr<RunningProgram> Main(platform::MessageBoxes& boxes) {
    auto lock = std::make_unique<SingleCopyLock>();
    if (prefs::ReadPreference(prefs::kRunManyCopies) == u"0" && lock->AnotherCopyRuns()) {
        boxes.Show(platform::MessageIcon::Information,
                   QCoreApplication::translate("uc::app::Main", kAlreadyRunningText));
        return nullptr;
    }
    lock->HoldShared();

    auto program = std::make_unique<RunningProgram>();
    program->lock = std::move(lock);
    program->window = std::make_unique<ui::frmMain>(boxes, &SetExitErrorMode);
    // A stored value the load cannot read is reported, and the window opens anyway with
    // that value taken as not stored: the settings panel's "Ok" repairs the store.
    const std::optional<AppError> error = program->window->Load();
    if (error && error->number > 0 && error->number != kUnloadedWhileLoading) {
        platform::ShowErrorBox(boxes, *error);
    }
    program->window->show();
    ui::RasteriseCaptions(*program->window);
    return program;
}

} // namespace uc::app

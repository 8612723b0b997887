#include "app/FontConfigWarmUp.h"
#include "app/MessageLog.h"
#include "app/PlatformChoice.h"
#include "app/QtTranslations.h"
#include "app/TerminationSignals.h"
#include "app/modMain.h"
#include "platform/QtMessageBoxes.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QFile>

#include <memory>

int main(int argc, char* argv[]) {
    uc::app::FontConfigWarmUp fonts;
    uc::app::PlatformOverride platform(
        uc::app::ChoosePlatform(uc::app::PlatformEnvironment::Current(argc, argv)));
    QApplication app(argc, argv);
    platform.Restore();
    uc::app::InstallQtTranslations(QLocale::system());
    fonts.Wait();

    std::unique_ptr<uc::MessageBoxes> boxes;
    // Tests that start this program read its messages from a file instead of boxes.
    if (const QByteArray log = qgetenv("UC_MESSAGE_LOG"); !log.isEmpty()) {
        boxes = std::make_unique<uc::app::MessageLog>(QFile::decodeName(log));
    } else {
        boxes = std::make_unique<uc::platform::QtMessageBoxes>();
    }

    const std::unique_ptr<uc::app::RunningProgram> program = uc::app::Main(*boxes);
    if (!program) {
        return 0;
    }
    const uc::app::CloseOnTerminationSignals closeOnSignals(*program->window);
    return app.exec();
}

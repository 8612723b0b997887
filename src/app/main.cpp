#include "app/MessageLog.h"
#include "app/QtTranslations.h"
#include "app/StartUp.h"
#include "app/TerminationSignals.h"
#include "app/modMain.h"
#include "language/Language.h"
#include "platform/QtMessageBoxes.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QFile>

#include <memory>

int main(int argc, char* argv[]) {
    uc::app::StartUp startUp(argc, argv);
    QApplication app(argc, argv);
    startUp.ApplicationMade();
    // Chosen once: the window does not change language while it runs. Russian, the
    // sources' own, reads no catalogue.
    uc::language::Install(uc::language::Choose());
    uc::app::InstallQtTranslations(QLocale::system());
    // The desktop entry's id names the window to the desktop, so that docks tie it to its
    // launcher: the Wayland app_id comes from the desktop file name, the X11 window class
    // from the application name.
    QGuiApplication::setDesktopFileName(QStringLiteral(UC_APP_ID));
    QCoreApplication::setApplicationName(QStringLiteral(UC_APP_ID));

    std::unique_ptr<uc::platform::MessageBoxes> boxes;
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

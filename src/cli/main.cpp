#include "cli/CommandLine.h"
#include "cli/ProgramArguments.h"
#include "language/Language.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

int main(int argc, char* argv[]) {
    // The converter needs no event loop and starts faster without an application object:
    // one is made only to hold a translation, which Russian, the sources' language, never
    // needs.
    std::optional<QCoreApplication> application;
    const uc::language::Language language = uc::language::Choose();
    if (language != uc::language::Language::Russian) {
        application.emplace(argc, argv);
        uc::language::Install(language);
    }
    return uc::cli::RunCommandLine(uc::cli::ProgramArguments(argc, argv));
}

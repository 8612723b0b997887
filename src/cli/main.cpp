#include "cli/CommandLine.h"

#include <QString>
#include <QStringList>

int main(int argc, char* argv[]) {
    // No application object: the converter needs no event loop, and starts faster
    // without one.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return uc::cli::RunCommandLine(arguments);
}

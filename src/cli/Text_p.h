#pragma once

#include <QCoreApplication>

namespace uc::cli {

// The command line's texts: Russian in the sources, in the installed language when one is
// (uc::language::Install). Without an application object they stay Russian.
class Text {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace uc::cli

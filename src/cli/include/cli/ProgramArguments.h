#pragma once

#include <QStringList>

namespace uc::cli {

// The program's arguments without its name, as the user gave them: decoded from the
// locale's encoding where arguments are bytes, and on Windows taken as the system holds
// them, in UTF-16, so that names in any script arrive whole whatever the code page.
QStringList ProgramArguments(int argc, const char* const* argv);

} // namespace uc::cli

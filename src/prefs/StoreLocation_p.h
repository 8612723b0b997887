#pragma once

// Where the store is: paths and the files beside it.

#include <string>

namespace uc::prefs {

// The file that a write really replaces: the target of a symbolic link.
std::string WriteTarget(const std::string& path);

std::string DirectoryOf(const std::string& path);
std::string BaseName(const std::string& path);

} // namespace uc::prefs

#pragma once

#include <QString>

#include <cstdio>
#include <string_view>

namespace uc::cli {

// Writes to standard output and error. A failed write to standard output is kept
// (the first one's errno), so that the run can end in a write failure however far
// the output got; a failed write to standard error has no one left to tell.
void PrintBytes(std::FILE* stream, std::string_view bytes);
void Print(std::FILE* stream, const QString& text);

// Keeps `error` as the failure to write standard output, unless one is kept already.
void NoteStdoutError(int error);
// The kept failure's errno, 0 while there is none.
int StdoutError();
void ClearStdoutError();

} // namespace uc::cli

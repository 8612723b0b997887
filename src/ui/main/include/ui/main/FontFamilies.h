#pragma once

#include <QString>

namespace uc::ui {

// The families of the window's two fonts, by the names the window asks for them.
inline constexpr char16_t kWindowFontFamily[] = u"MS Sans Serif";
inline constexpr char16_t kMenuFontFamily[] = u"Courier New";

// The family to make a font of: `named` itself, or the installed family that stands in
// for it when start-up has found one. A font of a family that is not installed sends
// the font database through every installed font for a stand-in, for each new font;
// one of the installed family is found at once and looks the same.
QString FontFamily(const char16_t* named);

// Records the installed family that the system's font configuration puts in place of
// `named`; an empty `installed` forgets it. Call it before the window is made.
void UseInstalledFamily(const char16_t* named, const QString& installed);

} // namespace uc::ui

#pragma once

class QWidget;

namespace uc::ui {

// Draws every caption that `window` shows, in the font it is shown in, once into a small
// scratch picture, so that the glyphs are loaded and rasterised in the font engines'
// caches before the window's first paint. Call it after asking for the window to be
// shown: until the window manager has framed and mapped the window, the program has
// nothing else to do, and the first paint then only copies the glyphs.
void RasteriseCaptions(const QWidget& window);

} // namespace uc::ui

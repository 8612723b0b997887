#pragma once

class QWidget;

namespace uc::platform {

// Keeps `window`'s border fixed in the window manager's eyes: it may be moved, closed
// and, with a minimise button among its flags, minimised, never resized or maximised.
// Qt's own hints on X11 always offer resizing, so they are rewritten each time the
// window is shown, before it is mapped. Elsewhere the fixed size alone has to do.
void KeepFixedBorder(QWidget* window);

} // namespace uc::platform

#pragma once

class QWidget;

namespace uc::platform {

// Places `dialog`, a top-level window not yet shown, at its first show so that its
// outer frame (title bar and border included) stands centred on its owner's frame, or
// on the screen when it has none. The frame round the dialog is asked of the window
// manager before the dialog is mapped (FrameMarginsBeforeShow), so it appears in place
// and never moves; without a window manager it has no frame and centres by its own size.
// Call it before installing any other event filter that sets the window's hints at its
// show: filters run last installed first, and the place is set after the others.
void CentreFrameAtFirstShow(QWidget* dialog);

} // namespace uc::platform

#pragma once

namespace uc::ui {

class CategoryMenu;
class ConverterPanel;
class frmMain;

// Makes the window readable for screen readers and other assistive tools: installs the
// program's accessibility factory (once for the process), names the boxes whose own text
// does not say what they hold, reports when the chosen category changes, and announces
// the new category and each new result without moving the focus.
//
// What the tools see: the twelve category labels as a list whose current item reads as
// selected; the toolbar areas as push buttons named by their tool tips, the Internet
// resources one with a pop-up menu; only the unit slots in use, each labelled by its
// list's frame. Every mouse-only control answers "press"; the About window's links are
// links by the Hyperlink control's own interface.
void SetUpAccessibility(frmMain& window, CategoryMenu& menu, ConverterPanel& converter);

} // namespace uc::ui

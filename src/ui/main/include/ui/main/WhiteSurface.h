#pragma once

class QWidget;

namespace uc::ui {

// Paints the widget's own background white, the colour of every panel, frame and
// button of the main window.
void MakeWhite(QWidget* widget);

} // namespace uc::ui

/*
 * Sends error boxes through the MessageBoxes interface, so tests can record them.
 */
#include "platform/MessageBoxes.h"

#include "errors/AppError.h"

namespace uc::platform {

void ShowErrorBox(MessageBoxes& boxes, const AppError& error) {
    boxes.Show(MessageIcon::Error, ErrorBoxText(error));
}

} // namespace uc::platform

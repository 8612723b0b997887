#include "AppError.h"

#include "MessageBoxes.h"

namespace uc {

QString ErrorBoxText(const AppError& error) {
    return QStringLiteral("Произошла ошибка № ") + QString::number(error.number) +
           QStringLiteral("\r\n") + error.description;
}

void ShowErrorBox(MessageBoxes& boxes, const AppError& error) {
    boxes.Show(MessageIcon::Error, ErrorBoxText(error));
}

} // namespace uc

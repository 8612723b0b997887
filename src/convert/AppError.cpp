/*
 * Builds an error's message, the number line then the description, and shows it in an error box.
 */
#include "AppError.h"

#include "MessageBoxes.h"

namespace uc {

QString ErrorText(const AppError& error, QStringView lineBreak) {
    QString text = QStringLiteral("Произошла ошибка № ") + QString::number(error.number);
    text += lineBreak;
    text += error.description;
    return text;
}

QString ErrorBoxText(const AppError& error) {
    return ErrorText(error, u"\r\n");
}

void ShowErrorBox(MessageBoxes& boxes, const AppError& error) {
    boxes.Show(MessageIcon::Error, ErrorBoxText(error));
}

} // namespace uc

#include "errors/AppError.h"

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

} // namespace uc

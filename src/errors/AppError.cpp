/*
 * Builds the four run-time errors, each with a fixed number and a translated description, and
 * formats an error as a numbered heading, a line break and the description.
 */
#include "errors/AppError.h"

#include <QCoreApplication>

namespace uc {

AppError AppError::TypeMismatch() {
    return {13, QCoreApplication::translate("uc::AppError", "Несоответствие типов")};
}

AppError AppError::DivisionByZero() {
    return {11, QCoreApplication::translate("uc::AppError", "Деление на ноль")};
}

AppError AppError::Overflow() {
    return {6, QCoreApplication::translate("uc::AppError", "Переполнение")};
}

AppError AppError::InvalidPropertyValue() {
    return {380, QCoreApplication::translate("uc::AppError", "Недопустимое значение свойства")};
}

QString ErrorText(const AppError& error, QStringView lineBreak) {
    // The heading is translated at this call, while the description keeps the language it was made
    // in; the error number, such as 13, fills %1.
    QString text =
        QCoreApplication::translate("uc::AppError", "Произошла ошибка № %1").arg(error.number);
    text += lineBreak;
    text += error.description;
    return text;
}

QString ErrorBoxText(const AppError& error) {
    return ErrorText(error, u"\r\n");
}

} // namespace uc

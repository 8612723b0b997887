#pragma once

#include <QString>

namespace uc {

// A run-time error as the program reports it: a number and a description. Only the
// three numbers below arise.
struct AppError {
    int number = 0;
    QString description;

    static AppError TypeMismatch() { return {13, QStringLiteral("Несоответствие типов")}; }
    static AppError DivisionByZero() { return {11, QStringLiteral("Деление на ноль")}; }
    static AppError Overflow() { return {6, QStringLiteral("Переполнение")}; }

    friend bool operator==(const AppError&, const AppError&) = default;
};

// "Произошла ошибка № 13", CR LF, and the description.
QString ErrorBoxText(const AppError& error);

} // namespace uc

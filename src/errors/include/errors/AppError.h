#pragma once

#include <QString>

namespace uc {

// A run-time error as the program reports it: a number and a description. Conversions
// raise the first three. Overflow and an invalid property value also come from a stored
// value the window cannot take (a check-box state, a position) and from a value the
// Hyperlink control refuses for a property it keeps in 16 bits.
struct AppError {
    int number = 0;
    QString description;

    // The descriptions in the language installed when the error is made.
    static AppError TypeMismatch();
    static AppError DivisionByZero();
    static AppError Overflow();
    static AppError InvalidPropertyValue();

    friend bool operator==(const AppError&, const AppError&) = default;
};

// "Произошла ошибка № 13", `lineBreak`, and the description.
QString ErrorText(const AppError& error, QStringView lineBreak);

// The error box's text: ErrorText() with CR LF.
QString ErrorBoxText(const AppError& error);

} // namespace uc

#pragma once

#include <QString>

#include <exception>
#include <string>

namespace uc::hyperlink {

// A value that the control or a saved-property set refuses. It carries the number and
// the description under which the program reports run-time errors.
class PropertyError : public std::exception {
public:
    PropertyError(int number, const QString& description)
        : number_(number), description_(description), what_(description.toStdString()) {}

    static PropertyError Overflow() { return {6, QStringLiteral("Переполнение")}; }
    static PropertyError TypeMismatch() { return {13, QStringLiteral("Несоответствие типов")}; }
    static PropertyError InvalidValue() {
        return {380, QStringLiteral("Недопустимое значение свойства")};
    }

    int Number() const { return number_; }
    const QString& Description() const { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    int number_;
    QString description_;
    std::string what_;
};

} // namespace uc::hyperlink

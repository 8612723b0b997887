#include "ui/main/QuantityKeyFilter.h"

#include "convert/NumberText.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace uc::ui {

QuantityKeyFilter::QuantityKeyFilter(QChar decimalSeparator, QObject* parent)
    : QObject(parent), separator_(decimalSeparator) {}

QuantityKeyFilter::Action QuantityKeyFilter::Classify(const QKeyEvent& event) const {
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool control =
        modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    // Ctrl with a letter types a control character whatever text the platform reports
    // with it; Ctrl+Backspace types DEL. Ctrl+H types character 8, which is Backspace and
    // so acts as one; none of the others is allowed.
    if (control && key == Qt::Key_H) {
        return Action::Backspace;
    }
    if (control && ((key >= Qt::Key_A && key <= Qt::Key_Z) || key == Qt::Key_Backspace)) {
        return Action::Discard;
    }
    switch (key) {
    case Qt::Key_Backspace:
    // Delete types DEL on some platforms; it is an editing key, not a character.
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Action::Accept;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Action::Discard;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return Action::Accept;
    }
    if (text.size() != 1) {
        return Action::Discard;
    }
    const QChar c = text.front();
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        return Action::Accept;
    }
    if (c == separator_) {
        return Action::Accept;
    }
    if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
        return Action::EnterSeparator;
    }
    return Action::Discard;
}

QString QuantityKeyFilter::Typed(QStringView text) const {
    QString typed;
    typed.reserve(text.size());
    for (const QChar c : text) {
        const QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        switch (Classify(press)) {
        case Action::Accept:
            typed += c;
            break;
        case Action::EnterSeparator:
            typed += separator_;
            break;
        case Action::Discard:
        case Action::Backspace:
            break;
        }
    }
    return typed;
}

QString QuantityKeyFilter::Pasted(QStringView text) const {
    QString number = QuantityAsTyped(text, separator_);
    AppError error;
    // A number too large for a double still has a number's shape: it goes in as it
    // stands, and the conversion reports the overflow.
    if (ParseNumber(number, separator_, error) || error.number == AppError::Overflow().number) {
        return number;
    }
    return Typed(text);
}

bool QuantityKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    switch (Classify(key)) {
    case Action::Accept:
        return false;
    case Action::Discard:
        return true;
    case Action::Backspace: {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier,
                            QStringLiteral("\b"), key.isAutoRepeat(),
                            static_cast<ushort>(key.count()));
        QCoreApplication::sendEvent(watched, &backspace);
        return true;
    }
    case Action::EnterSeparator: {
        QKeyEvent separator(QEvent::KeyPress, key.key(), key.modifiers(), QString(separator_),
                            key.isAutoRepeat(), static_cast<ushort>(key.count()));
        QCoreApplication::sendEvent(watched, &separator);
        return true;
    }
    }
    return false;
}

} // namespace uc::ui

#pragma once

#include <QChar>
#include <QString>
#include <QValidator>

class QLineEdit;

namespace uc::ui {

// Text that reaches the quantity box without typing (a paste from the context menu or
// by Shift+Insert, a middle click, a drop) is entered as typing would enter it: each
// "." or "," becomes the locale's decimal separator and blanks at both ends of the
// inserted text are dropped (QuantityAsTyped). The rest of the box's text is left as
// it stands, and nothing is ever refused: a pasted sign or exponent still converts.
class QuantityPasteRule : public QValidator {
    Q_OBJECT

public:
    QuantityPasteRule(QChar decimalSeparator, QLineEdit* box);

    State validate(QString& input, int& pos) const override;

private:
    QChar separator_;
    QString previous_; // the box's text before the change under validation
};

} // namespace uc::ui

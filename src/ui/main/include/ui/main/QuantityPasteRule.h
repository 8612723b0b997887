#pragma once

#include <QChar>
#include <QString>
#include <QValidator>

class QLineEdit;

namespace uc::ui {
class QuantityKeyFilter;
}

namespace uc::ui {

// Text that reaches the quantity box neither typed nor pasted (a drop) is entered as a
// paste enters it (QuantityKeyFilter::Pasted). Pastes go
// through QuantityPaste, which keeps the undo history; a change made here clears it,
// as QLineEdit does for any text its validator changes.
class QuantityPasteRule : public QValidator {
    Q_OBJECT

public:
    QuantityPasteRule(const QuantityKeyFilter& rule, QLineEdit* box);

    State validate(QString& input, int& pos) const override;

private:
    const QuantityKeyFilter& rule_;
    QString previous_; // the box's text before the change under validation
};

} // namespace uc::ui

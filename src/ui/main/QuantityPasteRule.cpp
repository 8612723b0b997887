#include "ui/main/QuantityPasteRule.h"

#include "ui/main/QuantityKeyFilter.h"

#include <QLineEdit>

namespace uc::ui {

QuantityPasteRule::QuantityPasteRule(const QuantityKeyFilter& rule, QLineEdit* box)
    : QValidator(box), rule_(rule), previous_(box->text()) {
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { previous_ = text; });
}

QValidator::State QuantityPasteRule::validate(QString& input, int& pos) const {
    // A change inserts one stretch of text, perhaps in place of a selection, and leaves
    // the cursor at its end: what follows the cursor followed the change before. Where
    // the cursor says otherwise (an undo), the longest common end is taken instead.
    const QStringView before(previous_);
    const QStringView after(input);
    qsizetype tail = after.size() - pos;
    if (tail < 0 || tail > before.size() || !before.endsWith(after.sliced(pos))) {
        tail = 0;
        const qsizetype most = qMin(before.size(), after.size());
        while (tail < most && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
            ++tail;
        }
    }
    const qsizetype end = after.size() - tail;
    qsizetype head = 0;
    const qsizetype most = qMin(before.size() - tail, end);
    while (head < most && before[head] == after[head]) {
        ++head;
    }
    const QStringView inserted = after.sliced(head, end - head);
    const QString entered = rule_.Pasted(inserted);
    if (entered != inserted) {
        const qsizetype dropped = inserted.size() - entered.size();
        input.replace(head, inserted.size(), entered);
        if (pos >= end) {
            pos -= static_cast<int>(dropped);
        } else if (pos > head) {
            pos = static_cast<int>(head + entered.size());
        }
    }
    return Acceptable;
}

} // namespace uc::ui

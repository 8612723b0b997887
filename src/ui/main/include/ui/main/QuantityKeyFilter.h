#pragma once

#include <QChar>
#include <QObject>
#include <QString>
#include <QStringView>

class QKeyEvent;

namespace uc::ui {

// The quantity box takes only what makes a number that cannot be negative: digits, the
// decimal separator and Backspace, which Ctrl+H also types. A typed "." or "," enters the
// separator of the user's locale, so either key works under any locale. Every other
// character is dropped, including Enter and the other Ctrl+letter shortcuts (so Ctrl+V
// pastes nothing).
// Keys that type no character (arrows, Delete, Home, Tab ...) pass, and so does text
// that arrives without typing, such as a paste: QuantityPaste enters it through Pasted().
class QuantityKeyFilter : public QObject {
    Q_OBJECT

public:
    QuantityKeyFilter(QChar decimalSeparator, QObject* parent);

    enum class Action { Accept, Discard, EnterSeparator, Backspace };
    Action Classify(const QKeyEvent& event) const;
    // What typing these characters one by one enters into the box.
    QString Typed(QStringView text) const;
    // What a paste of `text` enters: a whole number as it stands, its sign and exponent
    // included (a pasted "-40" converts as -40, never as 40), with "." or "," as the
    // locale's separator and blanks at its ends dropped; anything else as typing its
    // characters would enter it, so that "12abc" enters "12".
    QString Pasted(QStringView text) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QChar separator_;
};

} // namespace uc::ui

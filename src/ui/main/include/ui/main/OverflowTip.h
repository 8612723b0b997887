#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace uc::ui {

// The whole text of a line edit too narrow to show it, in a tool tip where the mouse
// rests. It is shown from the tool-tip event rather than set as the box's tool tip, for
// Qt offers a widget's tool tip to screen readers as its description, and a reader that
// has just read the box's value would read it again.
class OverflowTip final : public QObject {
    Q_OBJECT

public:
    // Watches `box`, and goes with it.
    explicit OverflowTip(QLineEdit* box);

    // Called after the box's text changed: whether the new one fits decides the tip.
    void Update();
    // What the tip shows: the box's text where it does not fit, otherwise nothing.
    QString Text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    QString text_;
};

} // namespace uc::ui

#pragma once

#include "convert/Category.h"

#include "ui/main/FrameBox.h"
#include <QRadioButton>
#include <QString>

#include <array>

class QButtonGroup;

namespace uc::ui {

inline constexpr int kUnitSlots = convert::kMaxUnitsPerCategory;

using SlotCaptions = std::array<QString, kUnitSlots>;
using SlotFlags = std::array<bool, kUnitSlots>;

class UnitList;

// An option button as the lists need it: the whole rectangle takes the click, not only
// the indicator and the caption, and the arrow keys carry the choice from button to
// button within the list, round from the last to the first, whether or not a unit was
// chosen before. (Qt moves only the focus from an unchosen button, and moves it by
// geometry, so Left and Right would find nothing in a single column.) Its focus mark is
// a solid line that stands out from the list's background.
class UnitButton final : public QRadioButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

    // The list that holds this button.
    UnitList* List() const;

protected:
    bool hitButton(const QPoint& pos) const override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static int ArrowStep(const QKeyEvent& event);
};

// One of the two unit lists: a frame with twenty option buttons in one group, slot 1 at
// the top. A unit counts as chosen only when the user has chosen its button, however;
// the program itself never chooses one.
class UnitList : public FrameBox {
    Q_OBJECT

public:
    // `side` names the list's controls: "From" gives FrameConvertFrom, picFrom and
    // optFrom01 to optFrom20.
    UnitList(const QString& side, const QString& caption, QWidget* parent);

    void UnchooseAll();
    void SetCaptions(const SlotCaptions& captions);
    void ShowSlots(const SlotFlags& visible);
    bool HasChosenUnit() const;
    // Makes exactly one shown button the list's Tab stop: the chosen one, else the
    // first. Runs whenever the choice, the shown slots or the focus changes.
    void KeepOneTabStop();

    QRadioButton* slotButton(int slot) const { return buttons_[slot - 1]; }

signals:
    // The user chose the unit in this slot (from 1), the unit of that row of the shown
    // category's table.
    void unitChosen(int slot);

private:
    QButtonGroup* group_;
    std::array<QRadioButton*, kUnitSlots> buttons_{};
};

} // namespace uc::ui

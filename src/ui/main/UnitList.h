#pragma once

#include "convert/Category.h"

#include "FrameBox.h"
#include <QString>

#include <array>

class QButtonGroup;
class QRadioButton;

namespace uc::ui {

inline constexpr int kUnitSlots = convert::kMaxUnitsPerCategory;

using SlotCaptions = std::array<QString, kUnitSlots>;
using SlotFlags = std::array<bool, kUnitSlots>;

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
    // The user chose the unit with this caption.
    void unitChosen(const QString& caption);

private:
    QButtonGroup* group_;
    std::array<QRadioButton*, kUnitSlots> buttons_{};
};

} // namespace uc::ui

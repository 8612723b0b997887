#include "UnitList.h"

#include "Twips.h"
#include "WhiteSurface.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace uc::ui {

UnitList::UnitList(const QString& side, const QString& caption, QWidget* parent)
    : FrameBox(QStringLiteral("FrameConvert") + side, caption, parent),
      group_(new QButtonGroup(this)) {

    auto* picture = new QWidget(this);
    picture->setObjectName(QStringLiteral("pic") + side);
    picture->setGeometry(TwipsRect(120, 240, 2895, 4815));
    MakeWhite(picture);
    // The longest unit names ("Сантиметр в секунду в квадрате") fit a button only in
    // the condensed face of the window's font.
    QFont condensed = font();
    condensed.setStretch(QFont::Condensed);
    condensed.setPixelSize(11);
    picture->setFont(condensed);

    for (int slot = 1; slot <= kUnitSlots; ++slot) {
        auto* button = new QRadioButton(QStringLiteral("*"), picture);
        button->setObjectName(
            QStringLiteral("opt%1%2").arg(side).arg(slot, 2, 10, QLatin1Char('0')));
        button->setGeometry(TwipsRect(0, 240 * (slot - 1), 2895, 255));
        group_->addButton(button, slot);
        buttons_[slot - 1] = button;
    }
    // buttonClicked follows each button's clicked(): the user's choice, never a change
    // made by the program.
    connect(group_, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton* button) { emit unitClicked(button->text()); });
}

void UnitList::UnchooseAll() {
    // An exclusive group keeps its checked button; it has to let go for a moment.
    group_->setExclusive(false);
    for (QRadioButton* button : buttons_) {
        button->setChecked(false);
    }
    group_->setExclusive(true);
}

void UnitList::SetCaptions(const SlotCaptions& captions) {
    for (int i = 0; i < kUnitSlots; ++i) {
        buttons_[i]->setText(captions[i]);
    }
}

void UnitList::ShowSlots(const SlotFlags& visible) {
    for (int i = 0; i < kUnitSlots; ++i) {
        buttons_[i]->setVisible(visible[i]);
    }
}

bool UnitList::HasChosenUnit() const {
    return group_->checkedButton() != nullptr;
}

} // namespace uc::ui

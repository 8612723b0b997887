#include "ui/main/UnitList.h"

#include "ui/main/Twips.h"
#include "ui/main/WhiteSurface.h"

#include "platform/Contrast.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace uc::ui {

namespace {

QColor FocusMarkColour(const QPalette& palette, QPalette::ColorRole background) {
    return platform::VisibleMark(palette.color(QPalette::Highlight), palette.color(background),
                                 palette.color(QPalette::WindowText));
}

// Everything the style draws an indicator from, as a pixmap cache key. The numbers go in
// as raw 16-bit units rather than as text: the key is made for every button painted.
QString IndicatorKey(const QStyleOptionButton& part, const QWidget& button, const QColor& under,
                     qreal ratio) {
    QString key = QStringLiteral("uc-unit-indicator/") + button.style()->name() + u'/';
    key.reserve(key.size() + 2 * (6 + QPalette::NColorRoles));
    const auto add = [&key](quint32 value) {
        key += QChar(char16_t(value >> 16));
        key += QChar(char16_t(value & 0xffff));
    };
    add(quint32(part.state.toInt()));
    add(quint32(part.rect.width()));
    add(quint32(part.rect.height()));
    add(quint32(qRound(ratio * 1000)));
    add(quint32(part.direction));
    add(under.rgba());
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        add(part.palette.color(QPalette::ColorRole(role)).rgba());
    }
    return key;
}

// Twenty indicators of antialiased curves were a third of the window's first paint.
// Each look is drawn once, on the plain colour it stands on, so that the copy has the
// very pixels of a drawing in place. It is drawn in place without such a colour under
// it, and at a fractional pixel ratio, where a button may start between two pixels.
void DrawIndicator(QStylePainter& painter, const QStyleOptionButton& part, const QWidget& button) {
    const QWidget* surface = button.parentWidget();
    const QBrush under =
        surface != nullptr ? surface->palette().brush(surface->backgroundRole()) : QBrush();
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (surface == nullptr || !surface->autoFillBackground() || under.style() != Qt::SolidPattern ||
        !under.isOpaque() || part.rect.isEmpty() || ratio != std::floor(ratio)) {
        painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, part);
        return;
    }
    const QString key = IndicatorKey(part, button, under.color(), ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(part.rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(under.color());
        QPainter drawing(&picture);
        QStyleOptionButton atOrigin = part;
        atOrigin.rect.moveTo(0, 0);
        button.style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &atOrigin, &drawing,
                                      &button);
        drawing.end();
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(part.rect.topLeft(), picture);
}

} // namespace

bool UnitButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void UnitButton::focusInEvent(QFocusEvent* event) {
    // Qt makes the focused button its group's only Tab stop; the list says which.
    QRadioButton::focusInEvent(event);
    if (UnitList* list = List()) {
        list->KeepOneTabStop();
    }
}

void UnitButton::keyPressEvent(QKeyEvent* event) {
    const int step = ArrowStep(*event);
    if (step == 0 || group() == nullptr) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    QList<QAbstractButton*> shown;
    for (QAbstractButton* button : group()->buttons()) {
        if (button->isVisible() && button->isEnabled()) {
            shown.append(button);
        }
    }
    const qsizetype count = shown.size();
    const qsizetype here = shown.indexOf(this);
    if (here < 0) {
        return;
    }
    QAbstractButton* next = shown[(here + step + count) % count];
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (!next->isChecked()) {
        // A click, so that the list reports the choice like any other.
        next->click();
    }
}

void UnitButton::paintEvent(QPaintEvent*) {
    // The style's own focus frame is a pale tint (1.75:1 on white in Fusion), too faint
    // to find. The button is drawn as the style draws it, but for that frame.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton part = option;
    part.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    DrawIndicator(painter, part, *this);
    part.rect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    painter.drawControl(QStyle::CE_RadioButtonLabel, part);
    // Shown, as by the styles, once the keyboard has moved the focus.
    if (!option.state.testFlag(QStyle::State_HasFocus) ||
        !option.state.testFlag(QStyle::State_KeyboardFocusChange)) {
        return;
    }
    const QRect frame =
        style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this).intersected(rect());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(FocusMarkColour(palette(), backgroundRole()), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel line drawn along the rectangle's inner edge, all within the button.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

UnitList* UnitButton::List() const {
    const QWidget* picture = parentWidget();
    return picture == nullptr ? nullptr : qobject_cast<UnitList*>(picture->parentWidget());
}

int UnitButton::ArrowStep(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return 0;
    }
    switch (event.key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    default:
        return 0;
    }
}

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
        auto* button = new UnitButton(QStringLiteral("*"), picture);
        button->setObjectName(
            QStringLiteral("opt%1%2").arg(side).arg(slot, 2, 10, QLatin1Char('0')));
        button->setGeometry(TwipsRect(0, 240 * (slot - 1), 2895, 255));
        group_->addButton(button, slot);
        buttons_[slot - 1] = button;
    }
    // The program only ever unchooses, so a button that becomes chosen is the user's
    // choice, whether by a click, a key or an assistive tool's "toggle", which checks
    // the button without a click.
    connect(group_, &QButtonGroup::buttonToggled, this,
            [this](QAbstractButton* button, bool checked) {
                if (checked) {
                    KeepOneTabStop();
                    emit unitChosen(group_->id(button));
                }
            });
    KeepOneTabStop();
}

void UnitList::UnchooseAll() {
    // An exclusive group keeps its checked button; it has to let go for a moment.
    group_->setExclusive(false);
    for (QRadioButton* button : buttons_) {
        button->setChecked(false);
    }
    group_->setExclusive(true);
    KeepOneTabStop();
}

void UnitList::SetCaptions(const SlotCaptions& captions) {
    for (int i = 0; i < kUnitSlots; ++i) {
        buttons_[i]->setText(captions[i]);
    }
}

void UnitList::ShowSlots(const SlotFlags& visible) {
    // Qt would pass the focus of a button it hides on down the Tab chain, out of the
    // list; it goes to the list's new Tab stop instead, before the button hides.
    QRadioButton* focused = nullptr;
    for (int i = 0; i < kUnitSlots; ++i) {
        if (buttons_[i]->hasFocus() && !visible[i]) {
            focused = buttons_[i];
        }
        if (visible[i]) {
            buttons_[i]->setVisible(true);
        }
    }
    if (focused != nullptr) {
        // The stop that KeepOneTabStop will choose: the chosen unit, else the first.
        QAbstractButton* stop = group_->checkedButton();
        const int chosen = group_->id(stop) - 1;
        if (stop == nullptr || chosen < 0 || !visible[chosen]) {
            const auto first = std::find(visible.begin(), visible.end(), true);
            stop = first == visible.end() ? nullptr : buttons_[first - visible.begin()];
        }
        if (stop != nullptr) {
            stop->setFocus(Qt::OtherFocusReason);
        }
    }
    for (int i = 0; i < kUnitSlots; ++i) {
        if (!visible[i]) {
            buttons_[i]->setVisible(false);
        }
    }
    KeepOneTabStop();
}

void UnitList::KeepOneTabStop() {
    // Left to Qt, the stop would be the button that last had the focus, which a category
    // may hide, and the list would drop out of the Tab order.
    QAbstractButton* stop = group_->checkedButton();
    if (stop == nullptr || stop->isHidden()) {
        const auto shown =
            std::find_if(buttons_.begin(), buttons_.end(),
                         [](const QRadioButton* button) { return !button->isHidden(); });
        stop = shown == buttons_.end() ? nullptr : *shown;
    }
    for (QRadioButton* button : buttons_) {
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool UnitList::HasChosenUnit() const {
    return group_->checkedButton() != nullptr;
}

} // namespace uc::ui

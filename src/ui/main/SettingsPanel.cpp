#include "ui/main/SettingsPanel.h"

#include "ui/main/FrameBox.h"
#include "ui/main/StoredValues.h"
#include "ui/main/Twips.h"
#include "ui/main/WhiteSurface.h"

#include "prefs/Preferences.h"
#include "prefs/RegistryFile.h"

#include <QCheckBox>
#include <QPushButton>

namespace uc::ui {

namespace {

FrameBox* AddFrame(const char* name, const QString& caption, QWidget* parent, QRect place) {
    auto* frame = new FrameBox(QLatin1String(name), caption, parent);
    frame->setGeometry(place);
    return frame;
}

QCheckBox* AddCheckBox(const char* name, const QString& caption, QWidget* parent, QRect place) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    // The layout's widths were made for a narrower font than the ones the desktop gives
    // us; a box grows to show its whole caption, within its frame.
    const int needed = box->sizeHint().width();
    if (needed > place.width()) {
        box->resize(qMin(needed, parent->width() - place.x()), place.height());
    }
    // A box loaded greyed (a stored "2") shows it, but a click only ever ticks or
    // unticks: the user cannot make a box greyed.
    QObject::connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
    return box;
}

QPushButton* AddButton(const char* name, const QString& caption, QWidget* parent, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    MakeWhite(button);
    button->setAutoFillBackground(false);
    return button;
}

} // namespace

SettingsPanel::SettingsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picProgramSettings"));
    setGeometry(TwipsRect(2760, 720, 6375, 6015));
    MakeWhite(this);

    FrameBox* frame =
        AddFrame("FrameSettings", tr("Параметры программы:"), this, TwipsRect(0, 0, 6375, 6000));
    auto* picture = new QWidget(frame);
    picture->setObjectName(QStringLiteral("picSettings"));
    picture->setGeometry(TwipsRect(120, 240, 6135, 5655));
    MakeWhite(picture);

    cmdOk_ = AddButton("cmdOk", tr("Ok"), picture, TwipsRect(4800, 2760, 1215, 375));
    cmdCancel_ = AddButton("cmdCancel", tr("Отмена"), picture, TwipsRect(3480, 2760, 1215, 375));

    FrameBox* round =
        AddFrame("FrameSettingsRound", tr("Округление:"), picture, TwipsRect(120, 1680, 5895, 855));
    chkRoundResult_ = AddCheckBox("chkRoundResult", tr("Округлять результат конвертирования"),
                                  round, TwipsRect(240, 360, 4095, 255));

    FrameBox* general =
        AddFrame("FrameSettingsGeneral", tr("Общие:"), picture, TwipsRect(120, 0, 5895, 1575));
    chkTopMost_ =
        AddCheckBox("chkTopMost", tr("Поверх всех окон"), general, TwipsRect(240, 360, 1695, 255));
    chkSavePositionOnScreen_ =
        AddCheckBox("chkSavePositionOnScreen", tr("Запоминать положение на экране"), general,
                    TwipsRect(240, 720, 3015, 255));
    chkRunManyCopies_ =
        AddCheckBox("chkRunManyCopies", tr("Разрешить запуск нескольких копий программы"), general,
                    TwipsRect(240, 1080, 4095, 255));

    connect(cmdOk_, &QPushButton::clicked, this, &SettingsPanel::OkClick);
    // Leaves the boxes as the user ticked them: a later "Ok" stores them.
    connect(cmdCancel_, &QPushButton::clicked, this, &SettingsPanel::closeRequested);
}

std::array<SettingsPanel::BoxRow, 4> SettingsPanel::Rows() const {
    return {{
        {chkTopMost_, prefs::kTopMost, Qt::Unchecked},
        {chkSavePositionOnScreen_, prefs::kSavePositionOnScreen, Qt::Unchecked},
        // A second copy is refused, and rounding switched off, only by a stored "0".
        {chkRunManyCopies_, prefs::kRunManyCopies, Qt::Checked},
        {chkRoundResult_, prefs::kRoundResult, Qt::Checked},
    }};
}

std::optional<AppError> SettingsPanel::LoadCheckBoxes(const StoredPreferences& stored) {
    std::optional<AppError> firstError;
    for (const auto& [box, name, notStored] : Rows()) {
        AppError error;
        const std::optional<Qt::CheckState> state =
            CheckStateFromText(stored.Value(name), notStored, error);
        if (!state && !firstError) {
            firstError = error;
        }
        box->setCheckState(state.value_or(notStored));
    }
    return firstError;
}

void SettingsPanel::OkClick() {
    // All four every time, changed or not: from the first "Ok" on, the store says what
    // the boxes show. Nothing is applied now; each value is read when it is needed.
    // One update of the store for the four: one rewrite, and one wait for its lock.
    const prefs::StoreWaitBudget budget(kStoreWaitPerAction);
    std::vector<std::pair<const char16_t*, QString>> values;
    for (const BoxRow& row : Rows()) {
        values.emplace_back(row.valueName, CheckStateText(row.box->checkState()));
    }
    prefs::WritePreferences(values);
    emit closeRequested();
}

} // namespace uc::ui

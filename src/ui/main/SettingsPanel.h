#pragma once

#include "convert/AppError.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QPushButton;

namespace uc::ui {

// The settings panel (picProgramSettings): the four preference check boxes and the
// "Ok" and "Отмена" buttons, in the same rectangle as the converter panel.
class SettingsPanel : public QWidget {
    Q_OBJECT

public:
    explicit SettingsPanel(QWidget* parent);

    // Sets each box from its stored value, in the order TopMost, SavePositionOnScreen,
    // RunManyCopies, RoundResult. A value that cannot be a box's state leaves the box
    // unticked; the first such failure is handed back and the rest still load.
    std::optional<AppError> LoadCheckBoxes();

    QCheckBox* topMostBox() const { return chkTopMost_; }
    QCheckBox* savePositionBox() const { return chkSavePositionOnScreen_; }
    QCheckBox* runManyCopiesBox() const { return chkRunManyCopies_; }
    QCheckBox* roundResultBox() const { return chkRoundResult_; }
    QPushButton* okButton() const { return cmdOk_; }
    QPushButton* cancelButton() const { return cmdCancel_; }

private:
    QCheckBox* chkTopMost_;
    QCheckBox* chkSavePositionOnScreen_;
    QCheckBox* chkRunManyCopies_;
    QCheckBox* chkRoundResult_;
    QPushButton* cmdCancel_;
    QPushButton* cmdOk_;
};

} // namespace uc::ui

#pragma once

#include "ui/main/StoredValues.h"

#include "errors/AppError.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QPushButton;

namespace uc::ui {

// The settings panel (picProgramSettings): the four preference check boxes and the
// "Ok" and "Отмена" buttons, in the same rectangle as the converter panel. The boxes
// are loaded once, with the window; ticking one changes nothing until "Ok" stores all
// four. Either button asks the window to bring the converter panel back.
class SettingsPanel : public QWidget {
    Q_OBJECT

public:
    explicit SettingsPanel(QWidget* parent);

    // Sets each box from its value in `stored`, in the order TopMost,
    // SavePositionOnScreen, RunManyCopies, RoundResult. A box whose value is missing, or
    // cannot be a box's state, shows what the program does without the value: ticked for
    // RunManyCopies and RoundResult, which only a stored "0" turns off, unticked for the
    // other two. The first unreadable value is handed back and the rest still load.
    std::optional<AppError> LoadCheckBoxes(const StoredPreferences& stored);

    QCheckBox* topMostBox() const { return chkTopMost_; }
    QCheckBox* savePositionBox() const { return chkSavePositionOnScreen_; }
    QCheckBox* runManyCopiesBox() const { return chkRunManyCopies_; }
    QCheckBox* roundResultBox() const { return chkRoundResult_; }
    QPushButton* okButton() const { return cmdOk_; }
    QPushButton* cancelButton() const { return cmdCancel_; }

signals:
    // "Ok" or "Отмена" was pressed; after "Ok" the boxes are stored.
    void closeRequested();

private:
    struct BoxRow {
        QCheckBox* box;
        const char16_t* valueName;
        Qt::CheckState notStored;
    };
    // The boxes with their stored values, in the order they are read and written.
    std::array<BoxRow, 4> Rows() const;

    void OkClick();

    QCheckBox* chkTopMost_;
    QCheckBox* chkSavePositionOnScreen_;
    QCheckBox* chkRunManyCopies_;
    QCheckBox* chkRoundResult_;
    QPushButton* cmdCancel_;
    QPushButton* cmdOk_;
};

} // namespace uc::ui

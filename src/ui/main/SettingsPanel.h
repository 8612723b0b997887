#pragma once

#include "StoredValues.h"

#include "convert/AppError.h"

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
    // SavePositionOnScreen, RunManyCopies, RoundResult. A value that cannot be a box's
    // state leaves the box unticked; the first such failure is handed back and the rest
    // still load.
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

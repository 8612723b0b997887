#pragma once

#include "convert/ConversionEngine.h"
#include "errors/AppError.h"
#include "stored/StoredRounding.h"
#include "ui/main/Artwork.h"
#include "ui/main/StoredValues.h"
#include "ui/main/UnitList.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace uc::platform {
class MessageBoxes;
}

namespace uc::ui {

class CategoryMenu;
class ConverterPanel;
class OverflowTip;
class SettingsPanel;
class Toolbar;

// The main window. It owns the window state (the current category and the chosen
// source and target units) and the conversion engine; its panels and the menu only
// hold controls and report what the user did.
class frmMain : public QWidget {
    Q_OBJECT

public:
    // `boxes` shows every message of the window. `exitRoutine` runs when the window
    // closes and again when it is destroyed.
    frmMain(platform::MessageBoxes& boxes, std::function<void()> exitRoutine);
    ~frmMain() override;

    // The load sequence, run once before the window is first shown. A stored value that
    // cannot be read is reported here, the first one only, and counts as not stored:
    // the window loads fully either way.
    std::optional<AppError> Load();

    // Shows the settings panel in place of the converter panel, and back.
    void OpenSettingsPanel();
    void CloseSettingsPanel();

    const QString& currentCategory() const { return CurrentCategory; }
    const QString& fromUnit() const { return FromUnit; }
    const QString& toUnit() const { return ToUnit; }

    // The version label's caption for a program version.
    static QString VersionCaption(int major, int minor, int revision);

signals:
    // A category was chosen, at load or by the user; `previous` is empty at the first
    // load, and equals `current` when the user chose the current category again, which
    // empties both lists' choices and the result.
    void categoryChanged(const QString& previous, const QString& current);
    // A conversion put `result`, in `unit`, in the result box: a new text, or the same
    // text again when the user asked for the conversion with Convert.
    void resultShown(const QString& result, const QString& unit);

protected:
    void closeEvent(QCloseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildConvertButton();
    void BuildVersionLabel();
    void SetKeyboardOrder();
    void ConnectHandlers();
    // The stored name of the current category's unit shown in list slot `slot` (from 1).
    QString StoredUnitName(int slot) const;
    // The list caption of the current category's unit stored as `stored`.
    QString UnitCaption(const QString& stored) const;

    void ShowConverterPanel(bool shown);
    // Redraws the window in the rendition the application palette now calls for.
    void FollowPalette();
    std::optional<AppError> ApplyPosition(const StoredPreferences& stored);
    // Where the outer corner of a window of the outer size `outer` (frame included)
    // goes to stand in the middle of the screen.
    QPoint CentredPlace(QSize outer) const;

    // The unit lists.
    void SelectCategory(const QString& id);
    void ClearUnitSelection();
    void SetUnitCaptions(const SlotCaptions& captions);
    void ShowUnitSlots(const SlotFlags& visible);

    // What the user does.
    void MenuLabelClick(const QString& categoryId);
    void QuantityChange();
    void ConvertClick();
    void RunConversion(bool asked);
    void ShowResult(const QString& text);

    platform::MessageBoxes& boxes_;
    std::function<void()> exitRoutine_;
    convert::ConversionEngine engine_;
    stored::StoredRounding rounding_;
    Backdrop background_;
    // The rendition, chosen by the palette at start and again whenever it changes.
    Tone tone_ = Tone::Light;
    // The language of the toolbar's captions: the one the texts were installed in.
    language::Language language_ = language::Current();
    // Set while the window recolours itself, whose own palette changes then.
    bool recolouring_ = false;
    bool iconGiven_ = false;

    // The load centred the window by its own size; the frame's is known at the show.
    bool centreByFrame_ = false;

    QString CurrentCategory;
    QString FromUnit;
    QString ToUnit;

    ConverterPanel* picConvert_;
    QPushButton* cmdConvert_;
    SettingsPanel* picProgramSettings_;
    Toolbar* toolbar_;
    CategoryMenu* menu_;
    QLabel* lblVersion_;
    QLineEdit* txtFrom_;
    QLineEdit* txtTo_;
    // The whole result where the box is too narrow for it.
    OverflowTip* resultTip_;
};

} // namespace uc::ui

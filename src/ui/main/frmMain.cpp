#include "ui/main/frmMain.h"

#include "ui/main/Accessibility.h"
#include "ui/main/Artwork.h"
#include "ui/main/CategoryMenu.h"
#include "ui/main/ConverterPanel.h"
#include "ui/main/FontFamilies.h"
#include "ui/main/KeyboardShortcuts.h"
#include "ui/main/OverflowTip.h"
#include "ui/main/QuantityKeyFilter.h"
#include "ui/main/QuantityPaste.h"
#include "ui/main/QuantityPasteRule.h"
#include "ui/main/Rendition.h"
#include "ui/main/RunConversion.h"
#include "ui/main/SettingsPanel.h"
#include "ui/main/StoredValues.h"
#include "ui/main/Toolbar.h"
#include "ui/main/Twips.h"
#include "ui/main/UnitList.h"
#include "ui/main/WhiteSurface.h"

#include "convert/Catalog.h"
#include "convert/Names.h"
#include "convert/NumberText.h"
#include "platform/FixedBorder.h"
#include "platform/MessageBoxes.h"
#include "platform/WindowPlacement.h"
#include "prefs/Preferences.h"
#include "prefs/RegistryFile.h"
#include "ucversion.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace uc::ui {

namespace {

constexpr int kClientWidth = 9255;
constexpr int kClientHeight = 6855;

// Translated when shown: the language is installed after the statics are made.
constexpr const char* kChooseUnitsText =
    QT_TRANSLATE_NOOP("uc::ui::frmMain", "Выберите величины для конвертирования!");
constexpr const char* kNoQuantityText =
    QT_TRANSLATE_NOOP("uc::ui::frmMain", "Количество не введено! Для начала введите количество.");

bool StoredTextIs(const char16_t* name, QStringView text) {
    return prefs::ReadPreference(name) == text;
}

// A stored coordinate in twips as the pixel the window goes to. X11 takes signed 16-bit
// window coordinates, so anything beyond is held at the limit rather than wrap round.
int WindowCoordinate(float twips) {
    constexpr double kLimit[] = {std::numeric_limits<std::int16_t>::min(),
                                 std::numeric_limits<std::int16_t>::max()};
    return qRound(std::clamp(double(twips) / kTwipsPerPixel, kLimit[0], kLimit[1]));
}

// The window's coordinate in twips, as a single-precision number.
float TwipsOf(int pixels) {
    return static_cast<float>(pixels) * kTwipsPerPixel;
}

} // namespace

frmMain::frmMain(platform::MessageBoxes& boxes, std::function<void()> exitRoutine)
    : boxes_(boxes), exitRoutine_(std::move(exitRoutine)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromUtf16(version::kProgramTitle));
    // A fixed single border: it can be minimised, never resized or maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Px(kClientWidth), Px(kClientHeight));
    platform::KeepFixedBorder(this);
    // Sizes in pixels, like the layout, so that the captions fit whatever the screen's
    // dots per inch.
    QFont windowFont(FontFamily(kWindowFontFamily));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    setMouseTracking(true);
    // One look at the palette: a light one loads exactly what the window always loaded.
    tone_ = ToneOf(QGuiApplication::palette());
    background_ = LoadBackdrop(QStringLiteral("background"), devicePixelRatioF(), tone_, language_);

    // Back to front: the settings panel covers the Convert button, which stands in the
    // converter panel's quantity frame.
    picConvert_ = new ConverterPanel(this);
    BuildConvertButton();
    picProgramSettings_ = new SettingsPanel(this);
    picProgramSettings_->hide();
    toolbar_ = new Toolbar(this, tone_, language_);
    menu_ = new CategoryMenu(this, tone_);
    BuildVersionLabel();
    if (tone_ == Tone::Dark) {
        recolouring_ = true;
        ApplyTone(this, tone_, QGuiApplication::palette());
        recolouring_ = false;
    }

    txtFrom_ = picConvert_->quantityBox();
    txtTo_ = picConvert_->resultBox();
    resultTip_ = new OverflowTip(txtTo_);
    // Every typed character passes the key filter; an input method would go round it.
    txtFrom_->setAttribute(Qt::WA_InputMethodEnabled, false);
    auto* keyRule = new QuantityKeyFilter(SystemDecimalSeparator(), txtFrom_);
    txtFrom_->installEventFilter(keyRule);
    // Installed after the key rule, so it sees a paste key first.
    txtFrom_->installEventFilter(new QuantityPaste(keyRule, txtFrom_));
    txtFrom_->setValidator(new QuantityPasteRule(*keyRule, txtFrom_));

    // A palette change while the window is open: every window takes the new palette,
    // this one (through its own event) in the rendition the palette calls for.
    connect(new PaletteWatcher(this), &PaletteWatcher::changed, this, &PaletteWatcher::TellWindows);
    SetKeyboardOrder();
    ConnectHandlers();
    AddKeyboardShortcuts(*this, *menu_, *toolbar_, *picProgramSettings_);
    SetUpAccessibility(*this, *menu_, *picConvert_);
}

frmMain::~frmMain() {
    exitRoutine_();
}

void frmMain::BuildConvertButton() {
    cmdConvert_ = new QPushButton(tr("Конвертировать"), this);
    cmdConvert_->setObjectName(QStringLiteral("cmdConvert"));
    cmdConvert_->setGeometry(TwipsRect(5160, 920, 1575, 375));
    cmdConvert_->setAutoDefault(false);
    MakeWhite(cmdConvert_);
    cmdConvert_->setAutoFillBackground(false);
}

void frmMain::BuildVersionLabel() {
    lblVersion_ = new QLabel(QStringLiteral("v."), this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setGeometry(TwipsRect(120, 6480, 2415, 255));
}

void frmMain::SetKeyboardOrder() {
    QList<QWidget*> order{cmdConvert_};
    for (UnitList* list : {picConvert_->toList(), picConvert_->fromList()}) {
        for (int slot = 1; slot <= kUnitSlots; ++slot) {
            order.append(list->slotButton(slot));
        }
    }
    order << txtTo_ << txtFrom_ << picProgramSettings_->topMostBox()
          << picProgramSettings_->savePositionBox() << picProgramSettings_->runManyCopiesBox()
          << picProgramSettings_->roundResultBox() << picProgramSettings_->cancelButton()
          << picProgramSettings_->okButton();
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

QString frmMain::StoredUnitName(int slot) const {
    // The lists show the names in the user's language; the engine looks units up by the
    // stored names, whatever the language.
    const convert::Category* category = convert::FindCategory(CurrentCategory);
    return category != nullptr && slot >= 1 && slot <= category->unitCount()
               ? category->unitName(slot - 1).toString()
               : QString();
}

QString frmMain::UnitCaption(const QString& stored) const {
    if (const convert::Category* category = convert::FindCategory(CurrentCategory)) {
        const int row = category->findUnit(stored);
        if (row >= 0) {
            return convert::UnitDisplayName(*category, row);
        }
    }
    return stored;
}

void frmMain::ConnectHandlers() {
    connect(menu_, &CategoryMenu::categoryClicked, this, &frmMain::MenuLabelClick);
    connect(picConvert_->fromList(), &UnitList::unitChosen, this,
            [this](int slot) { FromUnit = StoredUnitName(slot); });
    connect(picConvert_->toList(), &UnitList::unitChosen, this,
            [this](int slot) { ToUnit = StoredUnitName(slot); });
    connect(txtFrom_, &QLineEdit::textChanged, this, &frmMain::QuantityChange);
    connect(cmdConvert_, &QPushButton::clicked, this, &frmMain::ConvertClick);
    connect(toolbar_, &Toolbar::settingsClicked, this, &frmMain::OpenSettingsPanel);
    connect(picProgramSettings_, &SettingsPanel::closeRequested, this,
            &frmMain::CloseSettingsPanel);
    // "Отмена" is the window's cancel button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, picProgramSettings_->cancelButton(),
            &QPushButton::click);
}

QString frmMain::VersionCaption(int major, int minor, int revision) {
    return QStringLiteral("v.%1.%2.1 build %3.").arg(major).arg(minor).arg(revision);
}

std::optional<AppError> frmMain::Load() {
    // Every value the load looks at, from one read of the store.
    const StoredPreferences stored = StoredPreferences::Read();
    lblVersion_->setText(VersionCaption(version::kMajor, version::kMinor, version::kRevision));
    SelectCategory(QStringLiteral("mtLenght"));
    std::optional<AppError> firstError = picProgramSettings_->LoadCheckBoxes(stored);

    // Set before the window is first shown, when the hint costs nothing.
    setWindowFlag(Qt::WindowStaysOnTopHint, stored.Value(prefs::kTopMost) == QStringView(u"1"));

    std::optional<AppError> positionError = ApplyPosition(stored);
    if (!firstError) {
        firstError = positionError;
    }
    MenuLabelClick(menu_->CategoryId(0));
    menu_->MarkSelected(0);
    return firstError;
}

std::optional<AppError> frmMain::ApplyPosition(const StoredPreferences& stored) {
    if (stored.Value(prefs::kSavePositionOnScreen) != QStringView(u"1")) {
        // The frame is not there yet: centred by the window's own size for now.
        move(CentredPlace(frameGeometry().size()));
        centreByFrame_ = true;
        return std::nullopt;
    }
    std::optional<AppError> firstError;
    AppError error;
    const std::optional<float> left = SingleFromText(stored.Value(prefs::kMainLeft), error);
    if (!left) {
        firstError = error;
    }
    const std::optional<float> top = SingleFromText(stored.Value(prefs::kMainTop), error);
    if (!top && !firstError) {
        firstError = error;
    }
    // Applied as stored: a position off every screen is the user's to keep.
    move(WindowCoordinate(left.value_or(0.0f)), WindowCoordinate(top.value_or(0.0f)));
    return firstError;
}

QPoint frmMain::CentredPlace(QSize outer) const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return pos();
    }
    const float left = Twips(screen->geometry().width()) / 2.0f - Twips(outer.width()) / 2.0f;
    const float top = Twips(screen->geometry().height()) / 2.0f - Twips(outer.height()) / 2.0f;
    return {qRound(left / kTwipsPerPixel), qRound(top / kTwipsPerPixel)};
}

void frmMain::OpenSettingsPanel() {
    ShowConverterPanel(false);
    picProgramSettings_->show();
}

void frmMain::CloseSettingsPanel() {
    // The converter panel comes back exactly as it was left.
    ShowConverterPanel(true);
    picProgramSettings_->hide();
}

void frmMain::ShowConverterPanel(bool shown) {
    picConvert_->setVisible(shown);
    // The settings panel covers the Convert button; covered, it is neither a Tab stop
    // nor pressable, by a key or by an assistive tool.
    cmdConvert_->setVisible(shown);
    cmdConvert_->setEnabled(shown);
}

void frmMain::closeEvent(QCloseEvent* event) {
    const prefs::StoreWaitBudget budget(kStoreWaitPerAction);
    // The stored value decides, not the check box: an unconfirmed tick saves nothing.
    // Where the window cannot read its place (Wayland) the stored one is kept.
    if (StoredTextIs(prefs::kSavePositionOnScreen, u"1") && platform::WindowPlacementWorks()) {
        const QPoint place = pos();
        prefs::WritePreference(prefs::kMainLeft, FormatSingle(TwipsOf(place.x())));
        prefs::WritePreference(prefs::kMainTop, FormatSingle(TwipsOf(place.y())));
    }
    exitRoutine_();
    event->accept();
}

void frmMain::showEvent(QShowEvent* event) {
    // The first show comes before the window is mapped: a place set now is where the
    // window manager first puts the frame, so the window never visibly moves.
    if (centreByFrame_ && !event->spontaneous()) {
        centreByFrame_ = false;
        constexpr std::chrono::milliseconds kFrameAnswerWait{200};
        if (const std::optional<QMargins> frame =
                platform::FrameMarginsBeforeShow(this, kFrameAnswerWait)) {
            // Placed by the window's own corner: Qt cannot yet tell a frame's corner
            // from the window's.
            setGeometry(
                QRect(CentredPlace(size().grownBy(*frame)) + QPoint(frame->left(), frame->top()),
                      size()));
        }
    }
    QWidget::showEvent(event);
}

void frmMain::enterEvent(QEnterEvent* event) {
    // The pointer comes back from outside, or from a pop-up or a modal box that had
    // it: the hover marker may stand on a label the pointer left long ago.
    menu_->FollowPointer(event->position().toPoint());
    QWidget::enterEvent(event);
}

void frmMain::mouseMoveEvent(QMouseEvent* event) {
    // A move that a control lets through to the window is still over that control; only
    // the bare surface counts.
    if (childAt(event->position().toPoint()) != nullptr) {
        return;
    }
    menu_->HideHoverMarker();
    toolbar_->ClearPictures();
}

void frmMain::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), SurfaceColour(tone_));
    background_.Paint(painter);
    if (!iconGiven_) {
        iconGiven_ = true;
        // The icon is some 33 KB for the display: given once the first
        // pixels are on the screen, they do not hold them up.
        QTimer::singleShot(0, this, [this] { setWindowIcon(ProgramIcon()); });
    }
}

bool frmMain::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // A new application palette arrives here (PaletteWatcher passes it on), not as a
    // change event.
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
    case QEvent::ThemeChange:
        if (!recolouring_) {
            FollowPalette();
        }
        break;
    default:
        break;
    }
    return handled;
}

void frmMain::FollowPalette() {
    const QPalette& palette = QGuiApplication::palette();
    const Tone tone = ToneOf(palette);
    // A light palette that stays light leaves the window as it is; a dark one is applied
    // again, since its text colour may be another.
    if (tone == tone_ && tone == Tone::Light) {
        return;
    }
    recolouring_ = true;
    if (tone != tone_) {
        tone_ = tone;
        background_ =
            LoadBackdrop(QStringLiteral("background"), devicePixelRatioF(), tone_, language_);
        toolbar_->SetRendition(tone_, language_);
        menu_->SetTone(tone_);
    }
    ApplyTone(this, tone_, palette);
    recolouring_ = false;
    update();
}

void frmMain::SelectCategory(const QString& id) {
    const convert::Category* category = convert::FindCategory(id);
    if (category == nullptr) {
        return;
    }
    ClearUnitSelection();
    const QString previous = std::exchange(CurrentCategory, id);
    std::array<QString, kUnitSlots> captions;
    std::array<bool, kUnitSlots> visible{};
    for (int row = 0; row < category->unitCount(); ++row) {
        captions[row] = convert::UnitDisplayName(*category, row);
        visible[row] = true;
    }
    SetUnitCaptions(captions);
    ShowUnitSlots(visible);
    emit categoryChanged(previous, id);
}

void frmMain::ClearUnitSelection() {
    // FromUnit and ToUnit keep their names: no conversion runs until the user chooses
    // a button in each list again, and that choice overwrites them.
    ShowResult(QString());
    picConvert_->fromList()->UnchooseAll();
    picConvert_->toList()->UnchooseAll();
}

void frmMain::SetUnitCaptions(const SlotCaptions& captions) {
    picConvert_->fromList()->SetCaptions(captions);
    picConvert_->toList()->SetCaptions(captions);
}

void frmMain::ShowUnitSlots(const SlotFlags& visible) {
    picConvert_->fromList()->ShowSlots(visible);
    picConvert_->toList()->ShowSlots(visible);
}

void frmMain::MenuLabelClick(const QString& categoryId) {
    SelectCategory(categoryId);
    // Leaves the settings panel as its Cancel does: nothing is stored.
    CloseSettingsPanel();
}

void frmMain::QuantityChange() {
    if (!picConvert_->fromList()->HasChosenUnit() || !picConvert_->toList()->HasChosenUnit()) {
        return;
    }
    if (!txtFrom_->text().isEmpty()) {
        RunConversion(false);
    } else {
        ShowResult(QString());
    }
}

void frmMain::ConvertClick() {
    if (!picConvert_->fromList()->HasChosenUnit() || !picConvert_->toList()->HasChosenUnit()) {
        boxes_.Show(platform::MessageIcon::Information, tr(kChooseUnitsText));
        return;
    }
    if (txtFrom_->text().isEmpty()) {
        boxes_.Show(platform::MessageIcon::Information, tr(kNoQuantityText));
        return;
    }
    RunConversion(true);
}

void frmMain::RunConversion(bool asked) {
    std::optional<QString> result = ui::RunConversion(engine_, CurrentCategory, FromUnit, ToUnit,
                                                      txtFrom_->text(), rounding_, boxes_);
    if (result) {
        const bool changed = txtTo_->text() != *result;
        ShowResult(*result);
        if (changed || asked) {
            emit resultShown(*result, UnitCaption(ToUnit));
        }
    }
}

void frmMain::ShowResult(const QString& text) {
    txtTo_->setText(text);
    // A box too narrow for the whole text shows one end of it. The magnitude of a value
    // written with an exponent is at its end; any other is read from its first digit.
    const bool exponent = text.contains(u'E');
    txtTo_->setCursorPosition(exponent ? int(text.size()) : 0);
    // What the box cannot show is read in full from a tool tip.
    resultTip_->Update();
}

} // namespace uc::ui

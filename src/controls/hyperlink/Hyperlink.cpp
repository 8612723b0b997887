/*
 * Implements a hyperlink widget that wraps a HyperlinkLabel child. Property setters forward to the
 * label or to fields kept here, then ReportChange emits PropertyChanged and the property's notify
 * signal, and FitSize keeps the widget's and the label's sizes in step. Label mouse signals are
 * turned into button and shift codes with twip coordinates. The first move starts a hover that
 * recolours the label and may underline it, and a timer polls the pointer until it leaves, when
 * EndHover restores the label. A click plays an optional resource sound and opens the address
 * under a busy pointer. Saved sets are read through SavedSetReader, which drops values that do not
 * fit.
 */
#include "controls/hyperlink/Hyperlink.h"

#include "HyperlinkAccessible_p.h"
#include "HyperlinkLabel_p.h"
#include "controls/hyperlink/PropertyBag.h"
#include "controls/hyperlink/WavePlayer.h"
#include "platform/Contrast.h"
#include "platform/ShellOpen.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <limits>

// Q_INIT_RESOURCE may not be used inside a namespace, so it is wrapped in this global function.
// The constructor and HandCursor both call it before they use resource paths.
static void InitHyperlinkResources() {
    Q_INIT_RESOURCE(hyperlink);
}

namespace uc::hyperlink {

namespace {

// Refusals are logged as warnings under this category, so they can be filtered by its name.
Q_LOGGING_CATEGORY(lcHyperlink, "quillmore.hyperlink")

// Layout is in pixels; the control's mouse events speak twips.
using platform::kTwipsPerPixel;

// The caption default given when writing a set differs from the one a read uses when the set has
// no caption.
const QString kDefaultCaptionOnWrite = QStringLiteral("Hyperlink AX");
const QString kDefaultCaptionOnRead = QStringLiteral("Hyperlink AX II");
// This is the ForeColor default when writing only; a read falls back on ContainerForeColor
// instead.
constexpr ColorValue kDefaultForeColorOnWrite = RgbColor(64, 64, 64);
// This is the only hover colour that ShownHoverColor may lighten, and only on a dark palette.
constexpr ColorValue kDefaultHoverColor = RgbColor(255, 0, 0);

// The label gets this font only in the constructor; a read falls back on the container's font
// instead.
QFont DesignFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    font.setUnderline(true);
    return font;
}

// Builds a bit mask with left as 1, right as 2 and middle as 4, so left plus right gives 3. Any
// other button adds nothing.
qint16 ButtonCode(Qt::MouseButtons buttons) {
    qint16 code = 0;
    if (buttons & Qt::LeftButton) {
        code |= 1;
    }
    if (buttons & Qt::RightButton) {
        code |= 2;
    }
    if (buttons & Qt::MiddleButton) {
        code |= 4;
    }
    return code;
}

// Uses the same layout for modifiers: Shift is 1, Control 2 and Alt 4, so Ctrl+Alt gives 6.
qint16 ShiftCode(Qt::KeyboardModifiers modifiers) {
    qint16 code = 0;
    if (modifiers & Qt::ShiftModifier) {
        code |= 1;
    }
    if (modifiers & Qt::ControlModifier) {
        code |= 2;
    }
    if (modifiers & Qt::AltModifier) {
        code |= 4;
    }
    return code;
}

// Narrows to 16 bits as the label stores it and checks the label's range.
std::optional<qint16> CheckedLabelValue(qint32 value, qint16 highest, AppError& error) {
    // A value outside 16 bits is an overflow, which is distinct from a 16-bit value the label
    // refuses. For example, with highest 2, the value 70000 overflows while -1 or 3 is an invalid
    // property value.
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) {
        error = AppError::Overflow();
        return std::nullopt;
    }
    if (value < 0 || value > highest) {
        error = AppError::InvalidPropertyValue();
        return std::nullopt;
    }
    return qint16(value);
}

// A refused value is only reported: the control keeps working without it.
void ReportRefusal(const QObject& link, const QString& what, const AppError& error) {
    // Falls back on the class name when no object name is set, so the warning always names
    // something.
    const QString name =
        link.objectName().isEmpty() ? QStringLiteral("Hyperlink") : link.objectName();
    qCWarning(lcHyperlink, "%s: %s refused, error %d: %s", qUtf8Printable(name),
              qUtf8Printable(what), error.number, qUtf8Printable(error.description));
}

// Reads a saved-property set: a value that does not fit its property is reported and
// dropped, and the property takes its default as if the name were absent.
class SavedSetReader {
public:
    SavedSetReader(const QObject& link, const PropertyBag& bag) : link_(link), bag_(bag) {}

    // The bag is given the default as well. A nullopt means the stored value does not fit, so the
    // default is returned and the refusal is recorded. A value that is returned must hold
    // alternative T, or std::get throws std::bad_variant_access.
    template <typename T> T Read(const char* name, const T& defaultValue) {
        AppError error;
        const std::optional<PropertyValue> value =
            bag_.ReadProperty(QString::fromLatin1(name), defaultValue, error);
        if (!value) {
            Refuse(name, error);
            return defaultValue;
        }
        return std::get<T>(*value);
    }

    // A 16-bit value that the label takes from 0 to `highest` only.
    qint16 ReadLabelValue(const char* name, qint16 defaultValue, qint16 highest) {
        // The bag is read as qint16, so only the 0 to highest check can refuse. For example, a
        // saved Alignment of 5 with highest 2 is refused and 0 is used.
        AppError error;
        const std::optional<qint16> value =
            CheckedLabelValue(Read(name, defaultValue), highest, error);
        if (!value) {
            Refuse(name, error);
            return defaultValue;
        }
        return *value;
    }

    // Only the first refusal is kept, for ReadProperties to return; later refusals are only
    // logged.
    const std::optional<AppError>& FirstRefusal() const { return firstRefusal_; }

private:
    void Refuse(const char* name, const AppError& error) {
        ReportRefusal(link_, QStringLiteral("saved ") + QLatin1String(name), error);
        if (!firstRefusal_) {
            firstRefusal_ = error;
        }
    }

    const QObject& link_;
    const PropertyBag& bag_;
    std::optional<AppError> firstRefusal_;
};

QCursor HandCursor() {
    InitHyperlinkResources();
    // The hand's fingertip is the hot spot.
    const QIcon icon(QStringLiteral(":/hyperlink/hand.png"));
    // Without a primary screen the ratio falls back to 1, so the pixmap is made at 32 by 32 device
    // pixels.
    const qreal ratio =
        qGuiApp->primaryScreen() != nullptr ? qGuiApp->primaryScreen()->devicePixelRatio() : 1.0;
    return QCursor(icon.pixmap(QSize(32, 32), ratio), 5, 0);
}

// Only the space character: a tab, a line end or a no-break space is part of what the
// author typed and stays.
QString WithoutSurroundingSpaces(const QString& text) {
    // For example, "  a b " becomes "a b". A string of spaces only becomes empty, and OnLabelClick
    // then opens nothing.
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == u' ') {
        ++first;
    }
    while (end > first && text.at(end - 1) == u' ') {
        --end;
    }
    return text.mid(first, end - first);
}

// Puts the busy pointer over every window of the program and takes it away again on
// every way out, so a failing open never leaves the program looking busy.
class BusyPointer {
public:
    // Override cursors stack, so each BusyPointer pops only its own entry when it is destroyed,
    // even when they are nested.
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace

// The widget starts at the design size of 117 by 61 and the label at 44 by 13, then the final
// FitSize adjusts both to the label's AutoSize state.
Hyperlink::Hyperlink(QWidget* parent)
    : QWidget(parent), label_(new HyperlinkLabel(this)), hoverTimer_(new QTimer(this)) {
    InitHyperlinkResources();
    // The factory is installed once per process, so Qt's accessibility layer builds a
    // HyperlinkAccessible for this widget.
    InstallHyperlinkAccessible();
    label_->setObjectName(QStringLiteral("lblHyperLink"));
    hoverTimer_->setObjectName(QStringLiteral("myTimer"));
    hoverTimer_->setInterval(kHoverPollMilliseconds);

    resize(117, 61);
    label_->setGeometry(0, 0, 44, 13);
    label_->SetLabelFont(DesignFont());
    label_->SetCaption(QStringLiteral("Hyperlink"));
    label_->SetForeColor(kColorActiveTitleBar);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // Every caption change the label reports refits the size and raises Change, including changes
    // made through SetCaption and ReadProperties.
    connect(label_, &HyperlinkLabel::captionChanged, this, [this] {
        FitSize();
        emit Change();
    });
    connect(label_, &HyperlinkLabel::mouseMoved, this, &Hyperlink::OnLabelMouseMove);
    // Label positions arrive in pixels and are multiplied by kTwipsPerPixel, because the control's
    // mouse events report twips.
    connect(label_, &HyperlinkLabel::mousePressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pos) {
                emit MouseDown(ButtonCode(button), ShiftCode(modifiers),
                               float(pos.x()) * kTwipsPerPixel, float(pos.y()) * kTwipsPerPixel);
            });
    connect(label_, &HyperlinkLabel::mouseReleased, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pos) {
                emit MouseUp(ButtonCode(button), ShiftCode(modifiers),
                             float(pos.x()) * kTwipsPerPixel, float(pos.y()) * kTwipsPerPixel);
            });
    connect(label_, &HyperlinkLabel::clicked, this, &Hyperlink::OnLabelClick);
    // While a hover lasts the timer fires every kHoverPollMilliseconds. OnLabelMouseMove starts it
    // and OnTimerTick stops it.
    connect(hoverTimer_, &QTimer::timeout, this, &Hyperlink::OnTimerTick);
    FitSize();
}

Hyperlink::~Hyperlink() = default;

// Looks up the class-info entry keyed "Description:" plus the name, for example
// "Description:Caption". An unknown property gives an empty string, and the name is narrowed with
// toLatin1 before the lookup.
QString Hyperlink::PropertyDescription(const QString& propertyName) {
    const QMetaObject& meta = staticMetaObject;
    const QByteArray key = "Description:" + propertyName.toLatin1();
    const int index = meta.indexOfClassInfo(key.constData());
    return index < 0 ? QString() : QString::fromLatin1(meta.classInfo(index).value());
}

bool Hyperlink::Enabled() const {
    // isEnabledTo(this) ignores whether ancestors of this widget are enabled, so disabling a
    // parent does not change the reported Enabled value.
    return label_->isEnabledTo(this);
}

void Hyperlink::SetEnabled(bool enabled) {
    label_->setEnabled(enabled);
    ReportChange("Enabled");
}

QFont Hyperlink::Font() const {
    return label_->font();
}

void Hyperlink::SetFont(const QFont& font) {
    label_->SetLabelFont(font);
    // A font change can change the label's size under AutoSize, so the widget is refitted after
    // the change is reported.
    ReportChange("Font");
    FitSize();
}

void Hyperlink::SetHyperLink(const QString& hyperLink) {
    // The address is stored trimmed, and the trimmed form is what is saved, shown as the tooltip
    // and opened.
    hyperLink_ = WithoutSurroundingSpaces(hyperLink);
    ReportChange("HyperLink");
}

QString Hyperlink::Caption() const {
    return label_->Caption();
}

void Hyperlink::SetCaption(const QString& caption) {
    label_->SetCaption(caption);
    ReportChange("Caption");
    FitSize();
}

qint32 Hyperlink::Alignment() const {
    return label_->TextAlignment();
}

// Alignment accepts 0 to 2; Appearance and BorderStyle below accept only 0 or 1.
std::optional<AppError> Hyperlink::SetAlignment(qint32 alignment) {
    return SetLabelValue("Alignment", alignment, 2, &HyperlinkLabel::SetTextAlignment);
}

bool Hyperlink::AutoSize() const {
    return label_->AutoSize();
}

void Hyperlink::SetAutoSize(bool autoSize) {
    label_->SetAutoSize(autoSize);
    ReportChange("AutoSize");
    FitSize();
}

void Hyperlink::SetHoverColor(ColorValue hoverColor) {
    hoverColor_ = hoverColor;
    ReportChange("HoverColor");
}

qint32 Hyperlink::Appearance() const {
    return label_->Appearance();
}

std::optional<AppError> Hyperlink::SetAppearance(qint32 appearance) {
    return SetLabelValue("Appearance", appearance, 1, &HyperlinkLabel::SetAppearance);
}

qint32 Hyperlink::BorderStyle() const {
    return label_->BorderStyle();
}

std::optional<AppError> Hyperlink::SetBorderStyle(qint32 borderStyle) {
    return SetLabelValue("BorderStyle", borderStyle, 1, &HyperlinkLabel::SetBorderStyle);
}

ColorValue Hyperlink::ForeColor() const {
    return label_->ForeColor();
}

void Hyperlink::SetForeColor(ColorValue foreColor) {
    label_->SetForeColor(foreColor);
    ReportChange("ForeColor");
}

ColorValue Hyperlink::BackColor() const {
    return label_->BackColor();
}

void Hyperlink::SetBackColor(ColorValue backColor) {
    label_->SetBackColor(backColor);
    ReportChange("BackColor");
}

void Hyperlink::SetAutoToolTip(bool autoToolTip) {
    autoToolTip_ = autoToolTip;
    ReportChange("AutoToolTip");
}

void Hyperlink::SetSoundOn(bool soundOn) {
    soundOn_ = soundOn;
    ReportChange("SoundOn");
}

void Hyperlink::SetMOUnderline(bool moUnderline) {
    moUnderline_ = moUnderline;
    ReportChange("MOUnderline");
}

void Hyperlink::SetMOPointer(bool moPointer) {
    moPointer_ = moPointer;
    ReportChange("MOPointer");
}

void Hyperlink::SetSoundID(qint32 soundId) {
    soundID_ = soundId;
    ReportChange("SoundID");
}

// All 16-bit label properties go through here. When the value is refused, nothing changes and no
// change is reported. Otherwise the label takes the value, the change is reported and the size is
// refitted.
std::optional<AppError> Hyperlink::SetLabelValue(const char* name, qint32 value, qint16 highest,
                                                 void (HyperlinkLabel::*set)(qint16)) {
    AppError error;
    const std::optional<qint16> checked = CheckedLabelValue(value, highest, error);
    if (!checked) {
        return error;
    }
    (label_->*set)(*checked);
    ReportChange(name);
    FitSize();
    return std::nullopt;
}

// These Write variants return nothing. A refusal becomes a logged warning that includes the value,
// for example "Alignment 3 refused", and the property keeps its old value.
void Hyperlink::WriteAlignment(qint32 value) {
    if (const std::optional<AppError> refusal = SetAlignment(value)) {
        ReportRefusal(*this, QStringLiteral("Alignment %1").arg(value), *refusal);
    }
}

void Hyperlink::WriteAppearance(qint32 value) {
    if (const std::optional<AppError> refusal = SetAppearance(value)) {
        ReportRefusal(*this, QStringLiteral("Appearance %1").arg(value), *refusal);
    }
}

void Hyperlink::WriteBorderStyle(qint32 value) {
    if (const std::optional<AppError> refusal = SetBorderStyle(value)) {
        ReportRefusal(*this, QStringLiteral("BorderStyle %1").arg(value), *refusal);
    }
}

// The generic PropertyChanged is emitted first. If a Qt property of that name has a notify signal,
// that signal is then invoked directly, so it is delivered synchronously. A name without a Qt
// property gets only the first signal.
void Hyperlink::ReportChange(const char* name) {
    emit PropertyChanged(QString::fromLatin1(name));
    const QMetaObject* meta = metaObject();
    const int index = meta->indexOfProperty(name);
    if (index >= 0) {
        const QMetaMethod notify = meta->property(index).notifySignal();
        if (notify.isValid()) {
            notify.invoke(this, Qt::DirectConnection);
        }
    }
}

// Sets only fields kept on this object; the label's properties and SoundID keep whatever they
// hold.
void Hyperlink::InitProperties() {
    hyperLink_ = QString::fromUtf16(kPlaceholderAddress);
    hoverColor_ = kDefaultHoverColor;
    autoToolTip_ = true;
    soundOn_ = false;
    moUnderline_ = false;
    moPointer_ = false;
}

// Label enums are stored as 16-bit integers and colours as 32-bit integers. Font is compared
// against the container's font, and SoundOn and SoundID are not written.
void Hyperlink::WriteProperties(PropertyBag& bag) const {
    const QString placeholder = QString::fromUtf16(kPlaceholderAddress);
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("Font"), Font(), ContainerFont());
    bag.WriteProperty(QStringLiteral("Caption"), Caption(), kDefaultCaptionOnWrite);
    bag.WriteProperty(QStringLiteral("Alignment"), qint16(Alignment()), qint16(0));
    bag.WriteProperty(QStringLiteral("AutoSize"), AutoSize(), true);
    bag.WriteProperty(QStringLiteral("HoverColor"), qint32(hoverColor_),
                      qint32(kDefaultHoverColor));
    bag.WriteProperty(QStringLiteral("HyperLink"), hyperLink_, placeholder);
    bag.WriteProperty(QStringLiteral("Appearance"), qint16(Appearance()), qint16(1));
    bag.WriteProperty(QStringLiteral("BorderStyle"), qint16(BorderStyle()), qint16(0));
    bag.WriteProperty(QStringLiteral("ForeColor"), qint32(ForeColor()),
                      qint32(kDefaultForeColorOnWrite));
    bag.WriteProperty(QStringLiteral("BackColor"), qint32(BackColor()), qint32(kColorButtonFace));
    bag.WriteProperty(QStringLiteral("AutoToolTip"), autoToolTip_, true);
    bag.WriteProperty(QStringLiteral("MOUnderline"), moUnderline_, false);
    bag.WriteProperty(QStringLiteral("MOPointer"), moPointer_, false);
}

// Each value that is missing or refused takes its default, so one bad entry never stops the load.
// The first refusal, if there is one, is returned after the final fit.
std::optional<AppError> Hyperlink::ReadProperties(const PropertyBag& bag) {
    SavedSetReader saved(*this, bag);
    // Font is set before Caption, so the refit that the caption change causes runs with the saved
    // font already in place.
    label_->SetLabelFont(saved.Read("Font", ContainerFont()));
    label_->setEnabled(saved.Read("Enabled", true));
    // The label reports the new caption, so the size is fitted and Change raised here.
    label_->SetCaption(saved.Read("Caption", kDefaultCaptionOnRead));
    label_->SetTextAlignment(saved.ReadLabelValue("Alignment", 0, 2));
    label_->SetAutoSize(saved.Read("AutoSize", true));
    hyperLink_ = saved.Read("HyperLink", QString::fromUtf16(kPlaceholderAddress));
    hoverColor_ = ColorValue(saved.Read("HoverColor", qint32(kDefaultHoverColor)));
    label_->SetAppearance(saved.ReadLabelValue("Appearance", 1, 1));
    label_->SetBorderStyle(saved.ReadLabelValue("BorderStyle", 0, 1));
    // The colour defaults come from the parent's palette when the parent sets that brush, and from
    // the system button text and face colours otherwise.
    label_->SetForeColor(ColorValue(saved.Read("ForeColor", qint32(ContainerForeColor()))));
    label_->SetBackColor(ColorValue(saved.Read("BackColor", qint32(ContainerBackColor()))));
    autoToolTip_ = saved.Read("AutoToolTip", true);
    moUnderline_ = saved.Read("MOUnderline", false);
    moPointer_ = saved.Read("MOPointer", false);
    // Neither is saved, so a read leaves the sound off.
    soundOn_ = false;
    soundID_ = 0;
    // The label took AutoSize, alignment, appearance and border directly, without SetLabelValue,
    // so this single fit covers all of them.
    FitSize();
    return saved.FirstRefusal();
}

// With AutoSize the widget is pinned to the label's size; without it the size limits are lifted
// and the label is stretched to fill the widget. In both cases the label sits at the origin and
// the layout is told the hint may have changed.
void Hyperlink::FitSize() {
    label_->move(0, 0);
    if (label_->AutoSize()) {
        // Qt sends no resize event to a hidden widget until it is shown; holding the
        // limits at the label's size makes every resize snap back at once.
        setFixedSize(label_->size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // resizeEvent calls FitSize, so without AutoSize the label follows every resize of the
        // widget.
        label_->resize(size());
    }
    updateGeometry();
}

// The hint matches whatever FitSize settles on: the label's size under AutoSize, and the current
// size otherwise.
QSize Hyperlink::sizeHint() const {
    return label_->AutoSize() ? label_->size() : size();
}

// Under AutoSize, FitSize pins the fixed size again here, so a resize from outside is undone.
void Hyperlink::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitSize();
}

// On a palette change the label is told to update its colours before the base class handles the
// event.
void Hyperlink::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        label_->UpdateColors();
    }
    QWidget::changeEvent(event);
}

QFont Hyperlink::ContainerFont() const {
    // Without a parent widget the application font stands in.
    return parentWidget() != nullptr ? parentWidget()->font() : QApplication::font();
}

ColorValue Hyperlink::ShownHoverColor() const {
    // The default hover red reads on a light background only; on a dark one it is shown
    // a shade lighter. A colour the form chose is shown as it is.
    constexpr double kLeastTextContrast = 4.5;
    // A colour the form set, such as a blue, is returned as it is. Only the default red on a dark
    // palette goes on to the contrast check against the label's background.
    if (hoverColor_ != kDefaultHoverColor || !platform::IsDarkPalette(palette())) {
        return hoverColor_;
    }
    const QColor back = ToQColor(label_->BackColor(), palette());
    const QColor wanted = ToQColor(hoverColor_, palette());
    const QColor shown = platform::ReadableOn(wanted, back, kLeastTextContrast,
                                              palette().color(QPalette::WindowText));
    // When ReadableOn leaves the colour unchanged, the stored value is returned as it is rather
    // than being rebuilt from RGB.
    return shown == wanted ? hoverColor_ : FromQColor(shown);
}

ColorValue Hyperlink::ContainerForeColor() const {
    // A container that paints with the desktop's colours hands on the system colour,
    // so the link keeps following the theme.
    if (parentWidget() != nullptr &&
        parentWidget()->palette().isBrushSet(QPalette::Active, QPalette::WindowText)) {
        return FromQColor(parentWidget()->palette().color(QPalette::WindowText));
    }
    return kColorButtonText;
}

// Works like ContainerForeColor but for the Window role, falling back on the button-face system
// colour.
ColorValue Hyperlink::ContainerBackColor() const {
    if (parentWidget() != nullptr &&
        parentWidget()->palette().isBrushSet(QPalette::Active, QPalette::Window)) {
        return FromQColor(parentWidget()->palette().color(QPalette::Window));
    }
    return kColorButtonFace;
}

void Hyperlink::OnLabelMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                 QPointF pos) {
    // Only the first move of a hover does any work; later moves return here until EndHover clears
    // isHovering_.
    if (isHovering_) {
        return;
    }
    isHovering_ = true;
    if (moPointer_) {
        label_->setCursor(HandCursor());
    }
    // The colour in use is saved before recolouring. EndHover puts it back, so a ForeColor set
    // during the hover is replaced by this saved value when the hover ends.
    normalForeColor_ = label_->ForeColor();
    label_->SetForeColor(ShownHoverColor());
    if (moUnderline_) {
        QFont font = label_->font();
        font.setUnderline(true);
        label_->SetLabelFont(font);
    }
    // With AutoToolTip on, the tooltip shows the address; otherwise the label copies this widget's
    // own tooltip.
    label_->setToolTip(autoToolTip_ ? hyperLink_ : toolTip());
    hoverTimer_->start();
    emit MouseOver(ButtonCode(buttons), ShiftCode(modifiers), float(pos.x()) * kTwipsPerPixel,
                   float(pos.y()) * kTwipsPerPixel);
}

// The hover ends by polling rather than on a leave event; the timer stops once the pointer is over
// neither widget.
void Hyperlink::OnTimerTick() {
    if (!IsPointerOverControl()) {
        EndHover();
        hoverTimer_->stop();
    }
}

bool Hyperlink::IsPointerOverControl() const {
    // The label has a widget of its own here and always covers the control, so either
    // one under the pointer means the link.
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    return under == this || under == label_;
}

void Hyperlink::EndHover() {
    isHovering_ = false;
    label_->SetForeColor(normalForeColor_);
    // The underline is removed only if the container's font is not underlined; under an underlined
    // parent font it stays.
    if (moUnderline_ && !ContainerFont().underline()) {
        QFont font = label_->font();
        font.setUnderline(false);
        label_->SetLabelFont(font);
    }
    emit MouseOut();
}

void Hyperlink::OnLabelClick() {
    // With an empty address both the sound and the open are skipped, but Click is still raised.
    if (!hyperLink_.isEmpty()) {
        // Neither step can stop the click: a sound that cannot be played is silent, and
        // the desktop's answer to the address is not examined.
        if (soundOn_) {
            PlayResourceSound(soundID_, QStringLiteral("SOUND"));
        }
        // The busy pointer lasts until the end of this block, so it is restored once ShellOpen
        // returns and before Click is emitted.
        const BusyPointer busy;
        platform::ShellOpen(hyperLink_);
    }
    emit Click();
}

void Hyperlink::activate() {
    // A disabled link ignores activation; the accessible press action also reaches the click
    // through here.
    if (Enabled()) {
        OnLabelClick();
    }
}

void Hyperlink::PlayResourceSound(qint32 soundId, const QString& type) {
    // The path is built from the lowercased type and the id, so type SOUND with id 101 gives
    // ":/sound/101".
    QFile resource(QStringLiteral(":/%1/%2").arg(type.toLower()).arg(soundId));
    if (resource.open(QIODevice::ReadOnly)) {
        soundData_ = resource.readAll();
    }
    if (soundData_.isEmpty()) {
        return;
    }
    PlayWave(soundData_);
}

} // namespace uc::hyperlink

#pragma once

#include "controls/hyperlink/ColorValue.h"
#include "errors/AppError.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QWidget>

#include <optional>

class QTimer;

namespace uc::hyperlink {

class HyperlinkLabel;
class PropertyBag;

// A one-line text link: it takes the hover colour (and optionally an underline and the
// hand pointer) while the mouse is over it, and hands its address to the desktop when
// clicked. Forms either place a new instance (InitProperties) or restore one from its
// saved-property set (ReadProperties).
//
// Every setter tells the container which property changed, through PropertyChanged and
// the property's notify signal, so that a form designer can mark the form modified.
// Mouse coordinates in the events are twips (15 per pixel) from the control's corner.
class Hyperlink : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled NOTIFY EnabledChanged)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont NOTIFY FontChanged)
    Q_PROPERTY(QString HyperLink READ HyperLink WRITE SetHyperLink NOTIFY HyperLinkChanged)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption NOTIFY CaptionChanged)
    Q_PROPERTY(qint32 Alignment READ Alignment WRITE WriteAlignment NOTIFY AlignmentChanged)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize NOTIFY AutoSizeChanged)
    Q_PROPERTY(uint HoverColor READ HoverColor WRITE SetHoverColor NOTIFY HoverColorChanged)
    Q_PROPERTY(qint32 Appearance READ Appearance WRITE WriteAppearance NOTIFY AppearanceChanged)
    Q_PROPERTY(qint32 BorderStyle READ BorderStyle WRITE WriteBorderStyle NOTIFY BorderStyleChanged)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE SetForeColor NOTIFY ForeColorChanged)
    Q_PROPERTY(uint BackColor READ BackColor WRITE SetBackColor NOTIFY BackColorChanged)
    Q_PROPERTY(bool AutoToolTip READ AutoToolTip WRITE SetAutoToolTip NOTIFY AutoToolTipChanged)
    Q_PROPERTY(bool SoundOn READ SoundOn WRITE SetSoundOn NOTIFY SoundOnChanged)
    Q_PROPERTY(bool MOUnderline READ MOUnderline WRITE SetMOUnderline NOTIFY MOUnderlineChanged)
    Q_PROPERTY(bool MOPointer READ MOPointer WRITE SetMOPointer NOTIFY MOPointerChanged)
    Q_PROPERTY(qint32 SoundID READ SoundID WRITE SetSoundID NOTIFY SoundIDChanged)

    Q_CLASSINFO("Description:Enabled", "Returns/sets a value that determines whether an object "
                                       "can respond to user-generated events.")
    Q_CLASSINFO("Description:Font", "Returns a Font object.")
    Q_CLASSINFO("Description:HyperLink",
                "Returns/sets the website or email address to open when clicked.")
    Q_CLASSINFO("Description:Caption", "Returns/sets an objects caption.")
    Q_CLASSINFO("Description:Alignment",
                "Returns/sets whether or not an object is aligned left, middle or right.")
    Q_CLASSINFO("Description:AutoSize",
                "Returns/sets whether or not an object is sized to fit it's caption.")
    Q_CLASSINFO("Description:HoverColor",
                "Returns/sets the hover color used to display text and graphics in an object.")
    Q_CLASSINFO("Description:Appearance",
                "Returns/sets whether or not an object is painted at run time with 3-D effects.")
    Q_CLASSINFO("Description:BorderStyle", "Returns/sets the border style for an object.")
    Q_CLASSINFO("Description:ForeColor", "Returns/sets the foreground color used to display "
                                         "text and graphics in an object.")
    Q_CLASSINFO("Description:BackColor", "Returns/sets the background color used to display "
                                         "text and graphics in an object.")
    Q_CLASSINFO("Description:AutoToolTip", "Returns/sets the auto tooltip property.")
    Q_CLASSINFO("Description:SoundOn", "Sets/Returns sound when clicked On/Off")
    Q_CLASSINFO("Description:SoundID", "Sets/Returns current sound to be used when clicked.")

public:
    // The address a newly placed link opens until it is given its own.
    static constexpr char16_t kPlaceholderAddress[] = u"http://www.example.org/";
    static constexpr int kHoverPollMilliseconds = 50;

    explicit Hyperlink(QWidget* parent = nullptr);
    ~Hyperlink() override;

    // The one-line description of a property as a property list shows it; empty for
    // the properties that have none.
    static QString PropertyDescription(const QString& propertyName);

    bool Enabled() const;
    void SetEnabled(bool enabled);
    QFont Font() const;
    void SetFont(const QFont& font);
    QString HyperLink() const { return hyperLink_; }
    // Stored without leading and trailing spaces; other white space is kept.
    void SetHyperLink(const QString& hyperLink);
    QString Caption() const;
    void SetCaption(const QString& caption);
    // 0 left, 1 right, 2 centre. Anything else is refused: the alignment stays, and the
    // error comes back.
    qint32 Alignment() const;
    std::optional<AppError> SetAlignment(qint32 alignment);
    bool AutoSize() const;
    void SetAutoSize(bool autoSize);
    ColorValue HoverColor() const { return hoverColor_; }
    void SetHoverColor(ColorValue hoverColor);
    // 0 flat, 1 three-dimensional. Anything else is refused, as for the alignment.
    qint32 Appearance() const;
    std::optional<AppError> SetAppearance(qint32 appearance);
    // 0 none, 1 single line. Anything else is refused, as for the alignment.
    qint32 BorderStyle() const;
    std::optional<AppError> SetBorderStyle(qint32 borderStyle);
    ColorValue ForeColor() const;
    void SetForeColor(ColorValue foreColor);
    ColorValue BackColor() const;
    void SetBackColor(ColorValue backColor);
    bool AutoToolTip() const { return autoToolTip_; }
    void SetAutoToolTip(bool autoToolTip);
    bool SoundOn() const { return soundOn_; }
    void SetSoundOn(bool soundOn);
    bool MOUnderline() const { return moUnderline_; }
    void SetMOUnderline(bool moUnderline);
    bool MOPointer() const { return moPointer_; }
    void SetMOPointer(bool moPointer);
    qint32 SoundID() const { return soundID_; }
    void SetSoundID(qint32 soundId);

    // The values of a link placed on a form for the first time.
    void InitProperties();
    // The saved-property set: only values that differ from the defaults are written.
    void WriteProperties(PropertyBag& bag) const;
    // Restores a saved-property set; absent keys take their defaults. Values go in
    // without reporting changes; the sound, which is never saved, is switched off.
    // A value of the wrong type, or one the property refuses, is reported as a warning
    // and dropped: that property takes its default and the rest of the set is read.
    // Returns the first such error.
    std::optional<AppError> ReadProperties(const PropertyBag& bag);

    // Keeps the label and the control the same size: the control follows the text
    // while AutoSize is on, the label fills the control otherwise.
    void FitSize();

    bool IsHovering() const { return isHovering_; }
    // True while the window under the pointer is this link, not one lying on top of it.
    bool IsPointerOverControl() const;
    void EndHover();
    // Loads the resource `:/<type>/<id>` into the sound data and plays it in the
    // background. Without such a resource the sound data keeps the sound loaded before,
    // which plays again; nothing plays while the data is empty or cannot be played.
    void PlayResourceSound(qint32 soundId, const QString& type);
    QByteArray SoundData() const { return soundData_; }

    // Runs what a click on the link runs (the sound, the address, Click), for the
    // keyboard and assistive tools; nothing while the link is disabled.
    void activate();

    QSize sizeHint() const override;

signals:
    void Click();
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseOver(qint16 Button, qint16 Shift, float X, float Y);
    void MouseOut();
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void Change();

    // Carries the name of the property a setter changed.
    void PropertyChanged(const QString& name);

    void EnabledChanged();
    void FontChanged();
    void HyperLinkChanged();
    void CaptionChanged();
    void AlignmentChanged();
    void AutoSizeChanged();
    void HoverColorChanged();
    void AppearanceChanged();
    void BorderStyleChanged();
    void ForeColorChanged();
    void BackColorChanged();
    void AutoToolTipChanged();
    void SoundOnChanged();
    void MOUnderlineChanged();
    void MOPointerChanged();
    void SoundIDChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Property writes through the meta-object (a form designer's property list) have no
    // caller to hand an error to: a refused value is reported as a warning and dropped.
    void WriteAlignment(qint32 value);
    void WriteAppearance(qint32 value);
    void WriteBorderStyle(qint32 value);

    // Checks a value the label holds in 16 bits, from 0 to `highest`, and hands it on
    // with `set`; a refused value changes nothing.
    std::optional<AppError> SetLabelValue(const char* name, qint32 value, qint16 highest,
                                          void (HyperlinkLabel::*set)(qint16));
    void ReportChange(const char* name);
    QFont ContainerFont() const;
    ColorValue ContainerForeColor() const;
    // The colour the label takes while hovered.
    ColorValue ShownHoverColor() const;
    ColorValue ContainerBackColor() const;

    void OnLabelMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pos);
    void OnLabelClick();
    void OnTimerTick();

    HyperlinkLabel* label_;
    QTimer* hoverTimer_;

    QByteArray soundData_;
    bool soundOn_ = false;
    bool moUnderline_ = false;
    bool moPointer_ = false;
    qint32 soundID_ = 0;
    bool autoToolTip_ = false;
    QString hyperLink_;
    ColorValue hoverColor_ = 0;
    bool isHovering_ = false;
    ColorValue normalForeColor_ = 0;
};

} // namespace uc::hyperlink

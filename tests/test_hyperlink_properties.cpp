// The Hyperlink control's properties, size rule and saved-property set.
#include "controls/hyperlink/Hyperlink.h"
#include "controls/hyperlink/PropertyBag.h"

#include <QLabel>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using uc::AppError;
using uc::hyperlink::ColorValue;
using uc::hyperlink::Hyperlink;
using uc::hyperlink::PropertyBag;
using uc::hyperlink::PropertyValue;

namespace {

// Finds the control's inner label by its object name; findChild gives null when no child has that
// name. The size tests compare the control's size with this label's size.
QLabel* LabelOf(Hyperlink& link) {
    return link.findChild<QLabel*>(QStringLiteral("lblHyperLink"));
}

// A form whose colours are its own, so that "the container's colour" differs from
// every system colour a link could hold.
std::unique_ptr<QWidget> ColouredContainer() {
    // Both colours and the font are set on the form, so a loaded link that falls back to its
    // container shows this form's values. For example, WindowText (1, 2, 3) comes back as
    // ForeColor 0x030201 and Window (4, 5, 6) as BackColor 0x060504, with red in the low byte.
    auto form = std::make_unique<QWidget>();
    QPalette palette = form->palette();
    palette.setColor(QPalette::WindowText, QColor(1, 2, 3));
    palette.setColor(QPalette::Window, QColor(4, 5, 6));
    form->setPalette(palette);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(11);
    form->setFont(font);
    return form;
}

// Writes the link into a fresh, empty bag, so the result holds only the keys that WriteProperties
// chose to write. The tests use it both to inspect saved keys and to feed ReadProperties.
PropertyBag Saved(const Hyperlink& link) {
    PropertyBag bag;
    link.WriteProperties(bag);
    return bag;
}

} // namespace

// Each slot builds its own form and Hyperlink, so no control state carries from one test function
// or data row to the next.
class TestHyperlinkProperties : public QObject {
    Q_OBJECT

private slots:
    // The link gets a parent form before InitProperties runs. The colours are compared as
    // ColorValue, and 0x80000002 is kept as the whole 32-bit value. The font must be underlined as
    // well as Tahoma at 8.25 points.
    void newInstanceHasItsFirstValues() {
        QWidget form;
        Hyperlink link(&form);
        link.InitProperties();
        QCOMPARE(link.Caption(), QStringLiteral("Hyperlink"));
        QCOMPARE(link.ForeColor(), ColorValue(0x80000002));
        QCOMPARE(link.HyperLink(), QString::fromUtf16(Hyperlink::kPlaceholderAddress));
        QCOMPARE(link.HoverColor(), ColorValue(255));
        QVERIFY(link.AutoToolTip());
        QVERIFY(!link.SoundOn());
        QVERIFY(!link.MOUnderline());
        QVERIFY(!link.MOPointer());
        QCOMPARE(link.SoundID(), 0);
        QVERIFY(link.AutoSize());
        QCOMPARE(link.Font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(link.Font().pointSizeF(), 8.25);
        QVERIFY(link.Font().underline());
    }

    // Each setter reports its property by name, once, through both notifications.
    void settersReportTheChangeByName_data() {
        // Every row is written and read back through the meta-object by name. One row therefore
        // covers the setter, the getter and the property's own notify signal together.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(12);
        QTest::newRow("Enabled") << "Enabled" << QVariant(false);
        QTest::newRow("Font") << "Font" << QVariant(font);
        QTest::newRow("HyperLink")
            << "HyperLink" << QVariant(QStringLiteral("mailto:x@example.org"));
        QTest::newRow("Caption") << "Caption" << QVariant(QStringLiteral("Write to us"));
        QTest::newRow("Alignment") << "Alignment" << QVariant(2);
        QTest::newRow("AutoSize") << "AutoSize" << QVariant(false);
        // Colour rows carry unsigned values; the comparison against property.read at the end of
        // the test needs the read-back variant to equal them.
        QTest::newRow("HoverColor") << "HoverColor" << QVariant(uint(0x00FF00));
        QTest::newRow("Appearance") << "Appearance" << QVariant(0);
        QTest::newRow("BorderStyle") << "BorderStyle" << QVariant(1);
        QTest::newRow("ForeColor") << "ForeColor" << QVariant(uint(136));
        QTest::newRow("BackColor") << "BackColor" << QVariant(uint(0x8000000D));
        QTest::newRow("AutoToolTip") << "AutoToolTip" << QVariant(false);
        QTest::newRow("SoundOn") << "SoundOn" << QVariant(true);
        QTest::newRow("MOUnderline") << "MOUnderline" << QVariant(true);
        QTest::newRow("MOPointer") << "MOPointer" << QVariant(true);
        QTest::newRow("SoundID") << "SoundID" << QVariant(12);
    }
    void settersReportTheChangeByName() {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        Hyperlink link;
        const QMetaProperty property =
            link.metaObject()->property(link.metaObject()->indexOfProperty(name.toLatin1()));
        QVERIFY(property.isValid());
        // Two spies watch one write: the shared signal that carries the property's name, and the
        // per-property signal declared as its NOTIFY. Each must fire exactly once.
        QSignalSpy named(&link, &Hyperlink::PropertyChanged);
        QSignalSpy notify(&link, property.notifySignal());
        QVERIFY(property.write(&link, value));
        QCOMPARE(named.count(), 1);
        // The first first() is the first emission, and the second is that emission's first
        // argument, which is the property name.
        QCOMPARE(named.first().first().toString(), name);
        QCOMPARE(notify.count(), 1);
        QCOMPARE(property.read(&link), value);
    }

    void propertiesAreListedInDeclarationOrder() {
        const QMetaObject& meta = Hyperlink::staticMetaObject;
        QStringList names;
        // Starting at propertyOffset skips the QObject and QWidget properties, so the list holds
        // only the properties Hyperlink itself declares, in the order moc records them.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            names << QString::fromLatin1(meta.property(i).name());
        }
        QCOMPARE(names,
                 (QStringList{"Enabled", "Font", "HyperLink", "Caption", "Alignment", "AutoSize",
                              "HoverColor", "Appearance", "BorderStyle", "ForeColor", "BackColor",
                              "AutoToolTip", "SoundOn", "MOUnderline", "MOPointer", "SoundID"}));
        // Descriptions are compared word for word, spelling included; MOUnderline has none and
        // yields an empty string.
        QCOMPARE(Hyperlink::PropertyDescription(QStringLiteral("Caption")),
                 QStringLiteral("Returns/sets an objects caption."));
        QCOMPARE(Hyperlink::PropertyDescription(QStringLiteral("SoundOn")),
                 QStringLiteral("Sets/Returns sound when clicked On/Off"));
        QVERIFY(Hyperlink::PropertyDescription(QStringLiteral("MOUnderline")).isEmpty());
    }

    // Values the label cannot take fail with the error that reaches the caller, and the
    // control keeps its value without reporting anything.
    void refusedValuesChangeNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint32>("value");
        QTest::addColumn<int>("errorNumber");
        // Values that fit in 16 bits but are not accepted give 380 (3, -1, 2). Values outside the
        // 16-bit range give 6, as 65536 and -40000 do.
        QTest::newRow("alignment 3") << "Alignment" << 3 << 380;
        QTest::newRow("alignment -1") << "Alignment" << -1 << 380;
        QTest::newRow("alignment beyond 16 bits") << "Alignment" << 65536 << 6;
        QTest::newRow("appearance 2") << "Appearance" << 2 << 380;
        QTest::newRow("border style 2") << "BorderStyle" << 2 << 380;
        QTest::newRow("border style beyond 16 bits") << "BorderStyle" << -40000 << 6;
    }
    void refusedValuesChangeNothing() {
        QFETCH(QString, name);
        QFETCH(qint32, value);
        QFETCH(int, errorNumber);
        Hyperlink link;
        // The value is read through the meta-object before the attempt, so the same comparison
        // works for any of the three properties.
        const QVariant before = link.property(name.toLatin1());
        QSignalSpy named(&link, &Hyperlink::PropertyChanged);
        std::optional<AppError> refusal;
        // The direct setters are called here because they, unlike setProperty, hand back the
        // refusal as an optional AppError.
        if (name == QLatin1String("Alignment")) {
            refusal = link.SetAlignment(value);
        } else if (name == QLatin1String("Appearance")) {
            refusal = link.SetAppearance(value);
        } else {
            refusal = link.SetBorderStyle(value);
        }
        QVERIFY2(refusal.has_value(), "the value was taken");
        QCOMPARE(refusal->number, errorNumber);
        QCOMPARE(link.property(name.toLatin1()), before);
        QCOMPARE(named.count(), 0);

        // A designer's property list writes through the meta-object, which has no caller
        // to hand the error to.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
        // The bool from setProperty is not checked. The expected warning and the unchanged value
        // are what show the refusal on this path.
        link.setProperty(name.toLatin1(), value);
        QCOMPARE(link.property(name.toLatin1()), before);
    }

    void addressIsTrimmedWhenSetButNotWhenLoaded() {
        Hyperlink link;
        // The setter takes off the two leading and two trailing spaces.
        link.SetHyperLink(QStringLiteral("  http://www.example.org/a  "));
        QCOMPARE(link.HyperLink(), QStringLiteral("http://www.example.org/a"));

        PropertyBag bag;
        // The same kind of padding, with a tab as well, is kept exactly when it arrives through
        // ReadProperties.
        bag.Set(QStringLiteral("HyperLink"), QStringLiteral(" mailto:a@example.org\t"));
        link.ReadProperties(bag);
        QCOMPARE(link.HyperLink(), QStringLiteral(" mailto:a@example.org\t"));

        // Spaces that the setter would take off stay when loaded, and are saved again
        // as they were loaded.
        const QString spaced = QStringLiteral("  mailto:b@example.org  ");
        bag.Set(QStringLiteral("HyperLink"), spaced);
        link.ReadProperties(bag);
        QCOMPARE(link.HyperLink(), spaced);
        // A loaded padded address is written back unchanged, so a load followed by a save keeps
        // the text as it was.
        QCOMPARE(Saved(link).Value(QStringLiteral("HyperLink")),
                 std::optional<PropertyValue>(spaced));
    }

    // Only the space character is trimmed; other white space belongs to the address.
    void addressSetterTrimsSpacesOnly_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        // The address holds an inner space in every row, and no row removes it.
        const QString address = QStringLiteral("file:///tmp/My File.txt");
        QTest::newRow("spaces") << "  " + address + "   " << address;
        QTest::newRow("tabs") << "\t" + address + "\t"
                              << "\t" + address + "\t";
        QTest::newRow("line ends") << address + "\r\n" << address + "\r\n";
        QTest::newRow("no-break spaces")
            << QChar(0xA0) + address + QChar(0xA0) << QChar(0xA0) + address + QChar(0xA0);
        // Only the outer spaces go: " \t X \n " keeps the tab and the newline and becomes "\t X
        // \n".
        QTest::newRow("spaces around a tab") << " \t " + address + " \n "
                                             << "\t " + address + " \n";
        // An address made only of spaces is stored as an empty string.
        QTest::newRow("only spaces") << "   "
                                     << "";
    }
    void addressSetterTrimsSpacesOnly() {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        Hyperlink link;
        link.SetHyperLink(given);
        QCOMPARE(link.HyperLink(), stored);
    }

    // The sound settings are not saved, so a read leaves them off whatever they were.
    void readingSwitchesTheSoundOff_data() {
        QTest::addColumn<bool>("fullSet");
        // Reading an empty set and reading a set saved from a link with sound on must give the
        // same result: sound off and SoundID 0.
        QTest::newRow("empty set") << false;
        QTest::newRow("saved set of a link with sound") << true;
    }
    void readingSwitchesTheSoundOff() {
        QFETCH(bool, fullSet);
        Hyperlink link;
        link.InitProperties();
        // Sound is switched on before the read, so the checks below show that ReadProperties
        // turned it off rather than leaving it as it was.
        link.SetSoundOn(true);
        link.SetSoundID(7);
        const PropertyBag bag = fullSet ? Saved(link) : PropertyBag();
        link.ReadProperties(bag);
        QVERIFY(!link.SoundOn());
        QCOMPARE(link.SoundID(), 0);
    }

    // Saving leaves out values equal to the writing defaults; reading fills absent keys
    // with the reading defaults, which differ for three keys.
    void saveAndReload_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("reloaded");
        // Three rows store a value equal to the writing default, which is therefore left out of
        // the set. They come back as the reading default instead: "Hyperlink AX II" for the
        // caption, and the container's text and window colours for ForeColor and BackColor.
        QTest::newRow("caption Hyperlink AX")
            << "Caption" << QVariant(QStringLiteral("Hyperlink AX"))
            << QVariant(QStringLiteral("Hyperlink AX II"));
        // A caption one character off the writing default is saved and comes back unchanged.
        QTest::newRow("other caption") << "Caption" << QVariant(QStringLiteral("Hyperlink AX I"))
                                       << QVariant(QStringLiteral("Hyperlink AX I"));
        // An empty caption comes back empty, so it is written and is not treated as absent.
        QTest::newRow("empty caption") << "Caption" << QVariant(QString()) << QVariant(QString());
        QTest::newRow("fore colour 0x404040")
            << "ForeColor" << QVariant(uint(0x404040)) << QVariant(uint(0x030201));
        QTest::newRow("other fore colour")
            << "ForeColor" << QVariant(uint(136)) << QVariant(uint(136));
        QTest::newRow("back colour button face")
            << "BackColor" << QVariant(uint(0x8000000F)) << QVariant(uint(0x060504));
        QTest::newRow("other back colour")
            << "BackColor" << QVariant(uint(0x8000000D)) << QVariant(uint(0x8000000D));
        QTest::newRow("hover colour")
            << "HoverColor" << QVariant(uint(0x8000000D)) << QVariant(uint(0x8000000D));
        QTest::newRow("alignment") << "Alignment" << QVariant(1) << QVariant(1);
        QTest::newRow("appearance flat") << "Appearance" << QVariant(0) << QVariant(0);
        QTest::newRow("border") << "BorderStyle" << QVariant(1) << QVariant(1);
        QTest::newRow("disabled") << "Enabled" << QVariant(false) << QVariant(false);
        QTest::newRow("no auto size") << "AutoSize" << QVariant(false) << QVariant(false);
        QTest::newRow("no auto tooltip") << "AutoToolTip" << QVariant(false) << QVariant(false);
        QTest::newRow("underline on hover") << "MOUnderline" << QVariant(true) << QVariant(true);
        QTest::newRow("pointer on hover") << "MOPointer" << QVariant(true) << QVariant(true);
        QTest::newRow("address") << "HyperLink" << QVariant(QStringLiteral("mailto:a@example.org"))
                                 << QVariant(QStringLiteral("mailto:a@example.org"));
        // The sound rows come back as off and 0 whatever was set, since neither key is saved.
        QTest::newRow("sound on is not saved") << "SoundOn" << QVariant(true) << QVariant(false);
        QTest::newRow("sound id is not saved") << "SoundID" << QVariant(9) << QVariant(0);
    }
    void saveAndReload() {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(QVariant, reloaded);
        // The original and the restored link share one container, so container-derived defaults
        // are the same on both sides.
        const auto form = ColouredContainer();
        Hyperlink original(form.get());
        original.InitProperties();
        QVERIFY(original.setProperty(name.toLatin1(), value));

        // The restored link skips InitProperties, so every value it ends with comes from the saved
        // set or from the reading defaults.
        Hyperlink restored(form.get());
        restored.ReadProperties(Saved(original));
        QCOMPARE(restored.property(name.toLatin1()), reloaded);
    }

    void fontEqualToTheContainersIsLeftOutAndComesBackAsTheContainers() {
        const auto form = ColouredContainer();
        Hyperlink original(form.get());
        // A font equal to the container's counts as a default and is left out of the set.
        original.SetFont(form->font());
        const PropertyBag bag = Saved(original);
        QVERIFY(!bag.Contains(QStringLiteral("Font")));

        auto other = ColouredContainer();
        QFont otherFont(QStringLiteral("Liberation Mono"));
        otherFont.setPointSize(9);
        other->setFont(otherFont);
        // The restored link sits in a container with a different font. It takes that font, so an
        // absent Font key means "the container's font at reading time", not the font the original
        // link had.
        Hyperlink restored(other.get());
        restored.ReadProperties(bag);
        QCOMPARE(restored.Font().family(), otherFont.family());
        QCOMPARE(restored.Font().pointSize(), 9);
    }

    void writesTheKeysInItsOrderAndReadsThemInAnyCase() {
        Hyperlink link;
        // Every property, sound included, is moved off its value so that each one is a candidate
        // for writing.
        link.SetEnabled(false);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(14);
        link.SetFont(font);
        link.SetCaption(QStringLiteral("Home"));
        link.SetAlignment(2);
        link.SetAutoSize(false);
        link.SetHoverColor(1);
        link.SetHyperLink(QStringLiteral("http://www.example.org/home"));
        link.SetAppearance(0);
        link.SetBorderStyle(1);
        link.SetForeColor(2);
        link.SetBackColor(3);
        link.SetAutoToolTip(false);
        link.SetMOUnderline(true);
        link.SetMOPointer(true);
        link.SetSoundOn(true);
        link.SetSoundID(4);
        const PropertyBag bag = Saved(link);
        // The write order differs from the declaration order: HyperLink comes after HoverColor.
        // SoundOn and SoundID are not written at all.
        QCOMPARE(bag.Names(),
                 (QStringList{"Enabled", "Font", "Caption", "Alignment", "AutoSize", "HoverColor",
                              "HyperLink", "Appearance", "BorderStyle", "ForeColor", "BackColor",
                              "AutoToolTip", "MOUnderline", "MOPointer"}));

        // The same set in lower case, as a form file may hold it, through the text form.
        PropertyBag lower;
        for (const QString& name : bag.Names()) {
            // Dereferencing the optional is sound here because each name comes from the same bag.
            lower.Set(name.toLower(), *bag.Value(name));
        }
        QString error;
        // FormatPropertyBag is unqualified and is found through its PropertyBag argument's
        // namespace. The set goes through text and back, so parsing and case-insensitive key
        // lookup are both exercised.
        const auto parsed = uc::hyperlink::ParsePropertyBag(FormatPropertyBag(lower), &error);
        QVERIFY2(parsed.has_value(), qPrintable(error));
        Hyperlink restored;
        restored.ReadProperties(*parsed);
        // Font is checked separately below by family and size, and the sound settings are left out
        // because they are not saved.
        for (const char* name : {"Enabled", "Caption", "Alignment", "AutoSize", "HoverColor",
                                 "HyperLink", "Appearance", "BorderStyle", "ForeColor", "BackColor",
                                 "AutoToolTip", "MOUnderline", "MOPointer"}) {
            QCOMPARE(restored.property(name), link.property(name));
        }
        QCOMPARE(restored.Font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(restored.Font().pointSize(), 14);
    }

    void loadingReportsNoPropertyButRaisesChangeForTheCaption() {
        Hyperlink link;
        QSignalSpy named(&link, &Hyperlink::PropertyChanged);
        QSignalSpy change(&link, &Hyperlink::Change);
        PropertyBag bag;
        // A lower-case key is enough for ReadProperties to find Caption.
        bag.Set(QStringLiteral("caption"), QStringLiteral("Loaded"));
        link.ReadProperties(bag);
        // Loading sends no PropertyChanged at all, yet the caption still raises exactly one
        // Change.
        QCOMPARE(named.count(), 0);
        QCOMPARE(change.count(), 1);
    }

    // A value that reads but does not fit is reported and dropped: the property takes
    // its default, and the rest of the set is read.
    void badSavedValuesAreRefused_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("errorNumber");
        // Each bad line sits between two good lines, so the test also shows that reading continues
        // past a refusal. Here int16 7 fits 16 bits but is refused with 380, int32 70000 exceeds
        // 16 bits and gives 6, and text where a number is expected gives 13.
        QTest::newRow("alignment out of range") << "alignment = int16 7"
                                                << "Alignment" << 380;
        QTest::newRow("alignment beyond 16 bits") << "alignment = int32 70000"
                                                  << "Alignment" << 6;
        QTest::newRow("text for a number") << "forecolor = text \"red\""
                                           << "ForeColor" << 13;
    }
    void badSavedValuesAreRefused() {
        QFETCH(QString, line);
        QFETCH(QString, property);
        QFETCH(int, errorNumber);
        const auto bag =
            uc::hyperlink::ParsePropertyBag(QStringLiteral("appearance = int16 0\n") + line +
                                            QStringLiteral("\nmopointer = bool True"));
        QVERIFY(bag.has_value());
        Hyperlink defaults;
        // An empty set reads without error, and this link's values are the reading defaults that a
        // refused property must fall back to.
        QVERIFY(!defaults.ReadProperties(PropertyBag()).has_value());
        Hyperlink link;
        // The warning must begin with this exact prefix, naming the property in its declared case
        // and the error number; ignoreMessage also fails the test if the warning never appears.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^Hyperlink: saved %1 refused, error %2: ")
                                   .arg(property)
                                   .arg(errorNumber)));
        // The read still returns the refusal even though the rest of the set was applied.
        const std::optional<AppError> refusal = link.ReadProperties(*bag);
        QVERIFY2(refusal.has_value(), "the set was taken");
        QCOMPARE(refusal->number, errorNumber);
        QCOMPARE(link.property(property.toLatin1()), defaults.property(property.toLatin1()));
        // Appearance, read before the bad line, and MOPointer, read after it, both keep their
        // saved values.
        QCOMPARE(link.Appearance(), 0);
        QVERIFY(link.MOPointer());
    }

    void malformedTextNamesTheLine() {
        QString error;
        QVERIFY(!uc::hyperlink::ParsePropertyBag(
            QStringLiteral("# fine\ncaption = text \"a\"\nforecolor = int32 red\n"), &error));
        QVERIFY2(error.startsWith(QStringLiteral("line 3:")), qPrintable(error));
        QVERIFY(!uc::hyperlink::ParsePropertyBag(QStringLiteral("caption = text \"open")));
        // A literal outside the int16 range is rejected while parsing, unlike int32 70000, which
        // parses and is only refused when the control reads it.
        QVERIFY(!uc::hyperlink::ParsePropertyBag(QStringLiteral("alignment = int16 40000")));
        // The text holds escaped quotes, an escaped newline, CRLF line ends and a hex int32
        // literal.
        const auto quoted = uc::hyperlink::ParsePropertyBag(QStringLiteral(
            "caption = text \"say \\\"hi\\\"\\n\"\r\nhovercolor = int32 0x8000000D\r\n"));
        QVERIFY(quoted.has_value());
        AppError readError;
        // The lookup uses "Caption" although the text wrote "caption", and the escapes come back
        // as a real quote and newline.
        QCOMPARE(quoted->ReadText(QStringLiteral("Caption"), QString(), readError),
                 QStringLiteral("say \"hi\"\n"));
        // 0x8000000D is above the largest int32 yet parses as int32; wrapping both sides in
        // ColorValue compares the colour instead of the signed number.
        QCOMPARE(ColorValue(quoted->ReadInt32(QStringLiteral("HoverColor"), 0, readError).value()),
                 ColorValue(0x8000000D));
    }

    // With AutoSize on the control follows its text and snaps back when sized by hand;
    // with it off the label fills the control.
    void sizeRuleBothWays() {
        QWidget form;
        form.resize(400, 200);
        Hyperlink link(&form);
        // The form is shown and exposed first, so resize events are delivered while the rule is
        // checked.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QLabel* label = LabelOf(link);

        link.SetCaption(QStringLiteral("A rather longer caption"));
        QCOMPARE(link.size(), label->size());
        // A label wider than the first two words shows the control grew to hold the longer caption
        // on one line rather than wrapping it.
        QVERIFY(label->width() >
                QFontMetrics(link.Font()).horizontalAdvance(QStringLiteral("A rather")));
        // A resize by hand with AutoSize on snaps straight back to the label's size, which is
        // narrower than 300.
        link.resize(300, 60);
        QCOMPARE(link.size(), label->size());
        QVERIFY(link.width() < 300);

        link.SetAutoSize(false);
        // With AutoSize off the requested size is kept and the label fills the whole control from
        // its top-left corner.
        link.resize(300, 60);
        QCOMPARE(link.size(), QSize(300, 60));
        QCOMPARE(label->geometry(), QRect(0, 0, 300, 60));

        // Switching AutoSize back on refits at once, with no resize needed to trigger it.
        link.SetAutoSize(true);
        QCOMPARE(link.size(), label->size());
        QVERIFY(link.width() < 300);
    }

    // Qt holds back the resize event of a hidden widget; the fit may not wait for it.
    void sizeRuleHoldsWhileHidden_data() {
        QTest::addColumn<bool>("shownBefore");
        // One row never shows the form; the other shows it and then hides only the link, so both
        // cases have resize events held back.
        QTest::newRow("never shown") << false;
        QTest::newRow("hidden after being shown") << true;
    }
    void sizeRuleHoldsWhileHidden() {
        QFETCH(bool, shownBefore);
        QWidget form;
        form.resize(600, 300);
        Hyperlink link(&form);
        if (shownBefore) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            link.hide();
        }
        QLabel* label = LabelOf(link);
        // The label's size before any resize is the fitted size the control must keep.
        const QSize fitted = label->size();

        link.resize(500, 200);
        QCOMPARE(link.size(), fitted);
        // setGeometry keeps the requested position (10, 20) but still replaces the size with the
        // fitted one.
        link.setGeometry(10, 20, 500, 200);
        QCOMPARE(link.geometry(), QRect(QPoint(10, 20), fitted));

        link.SetAutoSize(false);
        // With AutoSize off, a hidden control accepts the requested size; turning it back on
        // refits without waiting for a show.
        link.resize(500, 200);
        QCOMPARE(link.size(), QSize(500, 200));
        link.SetAutoSize(true);
        QCOMPARE(link.size(), label->size());
    }

    void changeComesOncePerCaptionChangeAfterTheFit() {
        QWidget form;
        Hyperlink link(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QList<QSize> sizesAtChange;
        // The slot records the control's size at the moment Change fires, which shows the fit has
        // already happened when the signal goes out.
        connect(&link, &Hyperlink::Change, this, [&] { sizesAtChange.append(link.size()); });

        link.SetCaption(QStringLiteral("Somewhat longer"));
        QCOMPARE(sizesAtChange.size(), 1);
        QCOMPARE(sizesAtChange.first(), LabelOf(link)->size());
        link.SetCaption(QString());
        QCOMPARE(sizesAtChange.size(), 2);
        // An empty caption has been fitted to zero width by the time Change arrives.
        QCOMPARE(sizesAtChange.last().width(), 0);
        // Setting the same empty caption again raises no Change, so Change follows only a real
        // change of the caption.
        link.SetCaption(QString());
        QCOMPARE(sizesAtChange.size(), 2);
    }
};

QTEST_MAIN(TestHyperlinkProperties)
#include "test_hyperlink_properties.moc"

/*
 * Holds a control's saved properties as an ordered list of name/value pairs, and turns them into
 * and out of a line-per-property text form. WriteProperty and ReadProperty work against default
 * values: a value equal to its default is never stored, and a missing name reads back as the
 * default. Reading converts between Booleans and the two integer widths, and reports a type
 * mismatch or overflow through the caller's AppError. FormatPropertyBag writes one "name = type
 * value" line per entry in list order, and ParsePropertyBag reads that form back, skipping blank
 * and '#' lines and stopping at the first line it cannot read.
 */
#include "controls/hyperlink/PropertyBag.h"

#include <QRegularExpression>
#include <QStringList>

#include <limits>

namespace uc::hyperlink {

void PropertyBag::WriteProperty(const QString& name, const PropertyValue& value,
                                const PropertyValue& defaultValue) {
    // Storing only values that differ from their default keeps the bag, and so the formatted text,
    // down to what was changed; a default written over a stored value erases it.
    if (value == defaultValue) {
        Remove(name);
        return;
    }
    Set(name, value);
}

std::optional<PropertyValue> PropertyBag::ReadProperty(const QString& name,
                                                       const PropertyValue& defaultValue,
                                                       AppError& error) const {
    const qsizetype index = Find(name);
    if (index < 0) {
        // A missing name is not an error: the default comes back and `error` is left untouched.
        return defaultValue;
    }
    const PropertyValue& stored = entries_[index].second;
    // Comparing variant indexes means a stored value of the default's own type passes as it is,
    // whatever its value.
    if (stored.index() == defaultValue.index()) {
        return stored;
    }
    // Numbers and Booleans convert into each other as a form file's reader would; text
    // and fonts do not.
    const auto asNumber = [&]() -> std::optional<qint64> {
        if (const auto* b = std::get_if<bool>(&stored)) {
            return *b ? 1 : 0;
        }
        if (const auto* s = std::get_if<qint16>(&stored)) {
            return *s;
        }
        if (const auto* l = std::get_if<qint32>(&stored)) {
            return *l;
        }
        return std::nullopt;
    }();
    if (!asNumber) {
        error = AppError::TypeMismatch();
        return std::nullopt;
    }
    // Any non-zero number reads as true, so a stored int16 of 5 with a bool default reads true.
    if (std::holds_alternative<bool>(defaultValue)) {
        return *asNumber != 0;
    }
    if (std::holds_alternative<qint16>(defaultValue)) {
        // A stored int32 of 70000 read against an int16 default lands here and reports Overflow
        // rather than wrapping.
        if (*asNumber < std::numeric_limits<qint16>::min() ||
            *asNumber > std::numeric_limits<qint16>::max()) {
            error = AppError::Overflow();
            return std::nullopt;
        }
        return qint16(*asNumber);
    }
    // Only a bool or int16 can reach this point, since a stored int32 returned above, and both
    // always fit.
    if (std::holds_alternative<qint32>(defaultValue)) {
        return qint32(*asNumber);
    }
    // A text or font default with a stored number, or any other non-matching pair, ends as a type
    // mismatch.
    error = AppError::TypeMismatch();
    return std::nullopt;
}

namespace {

template <typename T>
std::optional<T> ReadAs(const PropertyBag& bag, const QString& name, const T& defaultValue,
                        AppError& error) {
    const std::optional<PropertyValue> value = bag.ReadProperty(name, defaultValue, error);
    if (!value) {
        return std::nullopt;
    }
    // ReadProperty returns either nothing or a value holding the default's type, so this get
    // always finds T.
    return std::get<T>(*value);
}

} // namespace

std::optional<qint32> PropertyBag::ReadInt32(const QString& name, qint32 defaultValue,
                                             AppError& error) const {
    return ReadAs(*this, name, defaultValue, error);
}

std::optional<QString> PropertyBag::ReadText(const QString& name, const QString& defaultValue,
                                             AppError& error) const {
    return ReadAs(*this, name, defaultValue, error);
}

// An existing name, matched without regard to case, keeps its spelling and place in the list and
// only takes the new value; a new name goes to the end.
void PropertyBag::Set(const QString& name, const PropertyValue& value) {
    const qsizetype index = Find(name);
    if (index >= 0) {
        entries_[index].second = value;
    } else {
        entries_.append({name, value});
    }
}

void PropertyBag::Remove(const QString& name) {
    const qsizetype index = Find(name);
    if (index >= 0) {
        entries_.removeAt(index);
    }
}

std::optional<PropertyValue> PropertyBag::Value(const QString& name) const {
    const qsizetype index = Find(name);
    if (index < 0) {
        return std::nullopt;
    }
    return entries_[index].second;
}

QStringList PropertyBag::Names() const {
    QStringList names;
    for (const auto& entry : entries_) {
        names.append(entry.first);
    }
    return names;
}

// A linear, case-insensitive search, so "Caption" and "caption" are one property; it returns -1
// when the name is absent.
qsizetype PropertyBag::Find(const QString& name) const {
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first.compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

namespace {

// Escapes the quote, the backslash and the three control characters that Unquote turns back; every
// other character is copied as it is.
QString Quote(const QString& text) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            quoted += QStringLiteral("\\\"");
            break;
        case '\\':
            quoted += QStringLiteral("\\\\");
            break;
        case '\n':
            quoted += QStringLiteral("\\n");
            break;
        case '\r':
            quoted += QStringLiteral("\\r");
            break;
        case '\t':
            quoted += QStringLiteral("\\t");
            break;
        default:
            quoted += c;
        }
    }
    return quoted + QLatin1Char('"');
}

// Reads a quoted text at `pos`; leaves `pos` after the closing quote.
std::optional<QString> Unquote(const QString& line, qsizetype& pos) {
    // `pos` must sit on the opening quote; the text before it is never skipped.
    if (pos >= line.size() || line[pos] != QLatin1Char('"')) {
        return std::nullopt;
    }
    QString text;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == QLatin1Char('"')) {
            ++pos;
            return text;
        }
        if (c != QLatin1Char('\\')) {
            text += c;
            continue;
        }
        // A backslash at the very end of the line has nothing to escape and fails the read.
        if (++pos >= line.size()) {
            return std::nullopt;
        }
        switch (line[pos].unicode()) {
        case 'n':
            text += QLatin1Char('\n');
            break;
        case 'r':
            text += QLatin1Char('\r');
            break;
        case 't':
            text += QLatin1Char('\t');
            break;
        case '"':
        case '\\':
            text += line[pos];
            break;
        default:
            // Escapes other than the five that Quote writes are refused rather than kept as they
            // are.
            return std::nullopt;
        }
    }
    // Reaching the end of the line without a closing quote is a failure.
    return std::nullopt;
}

QString FormatValue(const PropertyValue& value) {
    if (const auto* b = std::get_if<bool>(&value)) {
        return *b ? QStringLiteral("bool True") : QStringLiteral("bool False");
    }
    if (const auto* s = std::get_if<qint16>(&value)) {
        return QStringLiteral("int16 %1").arg(*s);
    }
    if (const auto* l = std::get_if<qint32>(&value)) {
        return QStringLiteral("int32 %1").arg(*l);
    }
    if (const auto* t = std::get_if<QString>(&value)) {
        return QStringLiteral("text ") + Quote(*t);
    }
    // Every alternative but the font has returned above, so the variant holds a QFont here.
    const QFont& font = std::get<QFont>(value);
    QString text = QStringLiteral("font ") + Quote(font.family()) + QLatin1Char(' ') +
                   QString::number(font.pointSizeF());
    if (font.bold()) {
        text += QStringLiteral(" bold");
    }
    if (font.italic()) {
        text += QStringLiteral(" italic");
    }
    if (font.underline()) {
        text += QStringLiteral(" underline");
    }
    if (font.strikeOut()) {
        text += QStringLiteral(" strikeout");
    }
    return text;
}

std::optional<qint64> ParseInteger(const QString& text) {
    bool ok = false;
    qint64 number = 0;
    // A "0x" prefix in either case selects base 16 for the digits after it; any text that
    // toLongLong cannot read entirely gives nothing.
    if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        number = text.mid(2).toLongLong(&ok, 16);
    } else {
        number = text.toLongLong(&ok, 10);
    }
    if (!ok) {
        return std::nullopt;
    }
    return number;
}

std::optional<PropertyValue> ParseValue(const QString& type, const QString& rest) {
    if (type == QLatin1String("bool")) {
        if (rest.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
            return true;
        }
        if (rest.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            return false;
        }
        return std::nullopt;
    }
    if (type == QLatin1String("int16")) {
        const auto number = ParseInteger(rest);
        if (!number || *number < std::numeric_limits<qint16>::min() ||
            *number > std::numeric_limits<qint16>::max()) {
            return std::nullopt;
        }
        return qint16(*number);
    }
    if (type == QLatin1String("int32")) {
        // Hexadecimal is read as the 32 bits it spells, so 0x8000000D is a system colour.
        const auto number = ParseInteger(rest);
        // Trace: 0x8000000D is 2147483661, above the qint32 maximum but within 32 bits, so it
        // passes and the casts turn it into -2147483635. The decimal 2147483648 is refused, and so
        // is any hex value past 0xFFFFFFFF.
        const bool hex = rest.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive);
        if (!number || (hex && *number > std::numeric_limits<quint32>::max()) ||
            (!hex && (*number < std::numeric_limits<qint32>::min() ||
                      *number > std::numeric_limits<qint32>::max()))) {
            return std::nullopt;
        }
        return qint32(quint32(*number));
    }
    // Text and font values both begin with a quoted string; whatever follows the closing quote is
    // split on spaces.
    qsizetype pos = 0;
    const auto text = Unquote(rest, pos);
    if (!text) {
        return std::nullopt;
    }
    const QStringList tail = rest.mid(pos).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (type == QLatin1String("text")) {
        // Anything after a text value's closing quote makes the line unreadable.
        if (!tail.isEmpty()) {
            return std::nullopt;
        }
        return *text;
    }
    if (type != QLatin1String("font") || tail.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const double size = tail.first().toDouble(&ok);
    // The point size must be a number above zero; a font line with only a family name fails
    // through the empty tail above.
    if (!ok || size <= 0) {
        return std::nullopt;
    }
    QFont font(*text);
    font.setPointSizeF(size);
    // The flags are matched exactly, in lower case as FormatValue writes them, and may come in any
    // order; one unknown word fails the whole value.
    for (qsizetype i = 1; i < tail.size(); ++i) {
        const QString& flag = tail[i];
        if (flag == QLatin1String("bold")) {
            font.setBold(true);
        } else if (flag == QLatin1String("italic")) {
            font.setItalic(true);
        } else if (flag == QLatin1String("underline")) {
            font.setUnderline(true);
        } else if (flag == QLatin1String("strikeout")) {
            font.setStrikeOut(true);
        } else {
            return std::nullopt;
        }
    }
    return font;
}

} // namespace

QString FormatPropertyBag(const PropertyBag& bag) {
    QString text;
    for (const QString& name : bag.Names()) {
        // The name comes from the bag's own list, so Value always finds it.
        text += name + QStringLiteral(" = ") + FormatValue(*bag.Value(name)) + QLatin1Char('\n');
    }
    return text;
}

std::optional<PropertyBag> ParsePropertyBag(const QString& text, QString* error) {
    // Built once and shared by every call; it requires an identifier, one of the five type words
    // and at least one space before the value, and leaves trailing blanks out of the value.
    static const QRegularExpression linePattern(QStringLiteral(
        R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(bool|int16|int32|text|font)\s+(.*?)\s*$)"));
    PropertyBag bag;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Lines ending in CR LF lose the CR before they are checked.
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const auto match = linePattern.match(line);
        const auto value =
            match.hasMatch() ? ParseValue(match.captured(2), match.captured(3)) : std::nullopt;
        if (!value) {
            // Line numbers count from 1 and include the skipped blank and comment lines; `error`
            // may be null when the caller only needs success or failure.
            if (error != nullptr) {
                *error = QStringLiteral("line %1: cannot read \"%2\"").arg(i + 1).arg(trimmed);
            }
            return std::nullopt;
        }
        // A name repeated in the text, in any case, overwrites the earlier value, so the last one
        // wins while the first spelling and place remain.
        bag.Set(match.captured(1), *value);
    }
    return bag;
}

} // namespace uc::hyperlink

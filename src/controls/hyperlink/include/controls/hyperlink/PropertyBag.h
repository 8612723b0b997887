#pragma once

#include "errors/AppError.h"

#include <QFont>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace uc::hyperlink {

// The value types a saved-property set holds.
using PropertyValue = std::variant<bool, qint16, qint32, QString, QFont>;

// The saved-property set of one control on a form: typed values under names that are
// matched without regard to letter case and keep the case they were written with.
class PropertyBag {
public:
    // Stores `value` under `name`, or leaves the name out when the value equals
    // `defaultValue`, so that a set holds only what differs from the defaults.
    void WriteProperty(const QString& name, const PropertyValue& value,
                       const PropertyValue& defaultValue);

    // The value under `name` in the type of `defaultValue`, or `defaultValue` when the
    // name is absent. Null, with `error` set, when the stored value does not fit the
    // type: a type mismatch, or an overflow for a number too large.
    std::optional<PropertyValue>
    ReadProperty(const QString& name, const PropertyValue& defaultValue, AppError& error) const;

    std::optional<qint32> ReadInt32(const QString& name, qint32 defaultValue,
                                    AppError& error) const;
    std::optional<QString> ReadText(const QString& name, const QString& defaultValue,
                                    AppError& error) const;

    // Stores a value as it is, replacing one under the same name in any case.
    void Set(const QString& name, const PropertyValue& value);
    void Remove(const QString& name);
    std::optional<PropertyValue> Value(const QString& name) const;
    bool Contains(const QString& name) const { return Find(name) >= 0; }
    // The names in the order they were first written.
    QStringList Names() const;
    qsizetype Count() const { return entries_.size(); }

private:
    qsizetype Find(const QString& name) const;

    QList<std::pair<QString, PropertyValue>> entries_;
};

// The text form of a saved-property set, one `name = type value` line per value:
//
//   caption     = text "author@example.org"
//   forecolor   = int32 136
//   hovercolor  = int32 0x8000000D
//   autotooltip = bool False
//   alignment   = int16 0
//   font        = font "Tahoma" 8.25 underline
//
// Text is quoted with backslash escapes; font flags are bold, italic, underline and
// strikeout. Empty lines and lines starting with # are skipped.
QString FormatPropertyBag(const PropertyBag& bag);

// Parses the text form. On a malformed line returns nothing and, when `error` is
// given, says which line and why.
std::optional<PropertyBag> ParsePropertyBag(const QString& text, QString* error = nullptr);

} // namespace uc::hyperlink

#pragma once

#include "convert/Category.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace uc::convert {

// The translation contexts of the stored names: units carry their category's id as the
// disambiguation, so that one Russian name of two units has two entries.
inline constexpr char kUnitContext[] = "Unit";
inline constexpr char kCategoryContext[] = "Category";

// The names as the user reads them: the stored name translated into the language
// installed (uc::language::Install), the stored name itself under Russian or with no
// translation installed.
QString DisplayName(const Category& category);
QString UnitDisplayName(const Category& category, int row);

// A name as names are compared: lower case, ё as е, every run of blanks as one space,
// none at either end.
QString FoldName(QStringView name);

// A list of the tables' entries ('|' between them) as separate texts.
QList<QStringView> NameEntries(const char16_t* list);

// What a text typed for a unit of a category stands for.
struct UnitMatch {
    enum class Kind {
        None,
        Unit,    // `row` is the unit
        Refused, // a usual name of the unit at `row` whose size differs here
    };
    Kind kind = Kind::None;
    int row = -1;

    bool found() const { return kind != Kind::None; }
};

// The unit of `category` that `text` names: its stored name, exactly or folded; one of
// its symbols, exactly (blanks at the ends aside); or one of its English names,
// folded. A refused entry, folded, answers Refused.
UnitMatch MatchUnit(const Category& category, QStringView text);

// The category that `text` names: its id, exactly as the batch format and the store
// write it, or its stored, English or other accepted name, folded.
const Category* MatchCategory(QStringView text);

// A name close to a typed text: the entry as the tables write it, and its unit.
struct NearName {
    const Category* category;
    int row;
    QString name;
};

// Up to `count` units whose names or symbols are nearest to `text` by edit distance over
// the folded texts, nearest first, one entry a unit; only those close enough to be a
// slip. `only` limits the search to one category.
QList<NearName> NearestUnitNames(QStringView text, const Category* only = nullptr, int count = 3);

} // namespace uc::convert

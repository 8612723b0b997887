/*
 * Turns stored category and unit names into display text and matches what the user types against
 * them. DisplayName and UnitDisplayName look names up in the Qt translation catalogue. FoldName
 * lowercases, collapses blanks and reads ё as е, and every comparison in MatchUnit, MatchCategory
 * and NearestUnitNames is between folded forms, except symbols, which MatchUnit compares as typed.
 * MatchUnit tries the stored name, then symbols, then folded names, and refused names last.
 * NearestUnitNames ranks units by the edit distance of their closest name.
 */
#include "convert/Names.h"

#include "convert/Catalog.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <vector>

namespace uc::convert {

// The key is the UTF-8 of the stored UTF-16 caption, looked up under kCategoryContext with no
// disambiguation.
QString DisplayName(const Category& category) {
    const QByteArray name = QString::fromUtf16(category.menuCaption).toUtf8();
    return QCoreApplication::translate(kCategoryContext, name.constData());
}

// The category id goes in as the disambiguation, so one stored name used in two categories can
// carry two translations.
QString UnitDisplayName(const Category& category, int row) {
    const QByteArray name = category.unitName(row).toUtf8();
    const QByteArray id = QString::fromUtf16(category.id).toUtf8();
    return QCoreApplication::translate(kUnitContext, name.constData(), id.constData());
}

// Example: "  Sq   FT " folds to "sq ft". A blank is written only before the next visible
// character, so runs collapse to one space and leading or trailing blanks vanish.
QString FoldName(QStringView name) {
    QString folded;
    folded.reserve(name.size());
    bool blank = false;
    for (const QChar c : name) {
        if (c.isSpace()) {
            // Set only once something has been written, which is what drops leading blanks.
            blank = !folded.isEmpty();
            continue;
        }
        if (blank) {
            folded += QLatin1Char(' ');
            blank = false;
        }
        const QChar lower = c.toLower();
        // Lowering first means both Ё and ё end up as е.
        folded += lower == u'ё' ? QChar(u'е') : lower;
    }
    return folded;
}

// A null list gives an empty list. Empty pieces, as in "a||b" or a trailing '|', are skipped. The
// views point into `list`, so it must outlive them.
QList<QStringView> NameEntries(const char16_t* list) {
    QList<QStringView> entries;
    if (list == nullptr) {
        return entries;
    }
    for (const QStringView entry : QStringView(list).tokenize(u'|', Qt::SkipEmptyParts)) {
        entries << entry;
    }
    return entries;
}

namespace {

// A null list has no entries, so it answers false.
bool AnyFoldedEqual(const char16_t* list, const QString& folded) {
    for (const QStringView entry : NameEntries(list)) {
        if (FoldName(entry) == folded) {
            return true;
        }
    }
    return false;
}

// Every name a unit is called by, stored name first, then the English display name,
// the other English names and the symbols.
QList<QStringView> UnitNames(const Category& category, int row) {
    const UnitNaming& naming = category.unitNaming(row);
    QList<QStringView> names{category.unitName(row)};
    if (naming.english[0] != u'\0') {
        names << QStringView(naming.english);
    }
    names << NameEntries(naming.accepted) << NameEntries(naming.symbols);
    return names;
}

// Levenshtein distance, with one row of the table at a time.
int EditDistance(QStringView a, QStringView b) {
    // Example: "gal" against "gals" gives 1. `diagonal` keeps the previous row's value at j-1
    // before that cell is overwritten.
    std::vector<int> row(static_cast<std::size_t>(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j) {
        row[j] = static_cast<int>(j);
    }
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const auto k = static_cast<std::size_t>(j);
            const int above = row[k];
            row[k] =
                std::min({above + 1, row[k - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace

// Symbols are compared unfolded, so "B" and "b" reach different units. A name refused by one unit
// loses to a name any unit accepts, because refused lists are searched in a pass of their own.
// Nothing matching gives a default UnitMatch.
UnitMatch MatchUnit(const Category& category, QStringView text) {
    const int exact = category.findUnit(text);
    if (exact >= 0) {
        return {UnitMatch::Kind::Unit, exact};
    }
    const int count = category.unitCount();
    const QStringView trimmed = text.trimmed();
    for (int row = 0; row < count; ++row) {
        for (const QStringView symbol : NameEntries(category.unitNaming(row).symbols)) {
            if (symbol == trimmed) {
                return {UnitMatch::Kind::Unit, row};
            }
        }
    }
    const QString folded = FoldName(text);
    for (int row = 0; row < count; ++row) {
        const UnitNaming& naming = category.unitNaming(row);
        if (FoldName(category.unitName(row)) == folded || FoldName(naming.english) == folded ||
            AnyFoldedEqual(naming.accepted, folded)) {
            return {UnitMatch::Kind::Unit, row};
        }
    }
    for (int row = 0; row < count; ++row) {
        if (AnyFoldedEqual(category.unitNaming(row).refused, folded)) {
            return {UnitMatch::Kind::Refused, row};
        }
    }
    return {};
}

// On a folded tie the first category in MenuOrder wins.
const Category* MatchCategory(QStringView text) {
    if (const Category* exact = FindCategory(text)) {
        return exact;
    }
    const QString folded = FoldName(text);
    for (const Category* category : MenuOrder()) {
        if (FoldName(category->menuCaption) == folded || FoldName(category->english) == folded ||
            AnyFoldedEqual(category->accepted, folded)) {
            return category;
        }
    }
    return nullptr;
}

// `only` limits the search to one category, and null searches them all. A count of 0 returns
// nothing, while a negative count never equals the size, so every candidate is returned.
QList<NearName> NearestUnitNames(QStringView text, const Category* only, int count) {
    const QString folded = FoldName(text);
    if (folded.isEmpty()) {
        return {}; // nothing typed is no slip: every one-letter symbol would be "near"
    }
    // A slip is a few letters off: one in three of the typed ones, at least one.
    const int allowed = std::max<int>(1, static_cast<int>(folded.size()) / 3);
    struct Candidate {
        int distance;
        NearName near;
    };
    std::vector<Candidate> candidates;
    for (const Category* category : MenuOrder()) {
        if (only != nullptr && category != only) {
            continue;
        }
        for (int row = 0; row < category->unitCount(); ++row) {
            // Each unit gives at most one candidate, its closest name. The strict < keeps the
            // earlier name of UnitNames on a tie.
            std::optional<Candidate> best;
            for (const QStringView name : UnitNames(*category, row)) {
                const int distance = EditDistance(folded, FoldName(name));
                if (distance <= allowed && (!best || distance < best->distance)) {
                    best = Candidate{distance, {category, row, name.toString()}};
                }
            }
            if (best) {
                candidates.push_back(*best);
            }
        }
    }
    // The stable sort keeps menu order, then row order, among equal distances.
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    QList<NearName> nearest;
    for (const Candidate& candidate : candidates) {
        if (nearest.size() == count) {
            break;
        }
        nearest << candidate.near;
    }
    return nearest;
}

} // namespace uc::convert

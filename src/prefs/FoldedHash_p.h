#pragma once

#include <QChar>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>

namespace uc::prefs {

// Whether two key paths or value names are the same to the store: equal but for case.
inline bool SamePath(QStringView a, QStringView b) {
    // Case folding keeps the length, so the sizes settle most comparisons at once: keys
    // on one path share long prefixes, and comparing those in full made a file of many
    // nested keys take quadratic time in its length. Names that match are nearly always
    // spelled alike, which a plain comparison settles fastest.
    return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
}

// FNV-1a over the case-folded code points: equal for texts that SamePath finds equal.
// Fed one code unit at a time, so that the hash of each prefix of a path comes on the
// way.
class FoldedHash {
    static constexpr std::array<char16_t, 128> kAsciiFolded = [] {
        std::array<char16_t, 128> folded{};
        for (char16_t c = 0; c < 128; ++c) {
            folded[c] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        }
        return folded;
    }();

public:
    void Add(char16_t unit) {
        if ((unit | high_) < 0x80) {
            // ASCII, by far the most common, folds through a small table.
            Mix(kAsciiFolded[unit]);
            return;
        }
        if (QChar::isHighSurrogate(unit)) {
            high_ = unit;
            return;
        }
        char32_t point = unit;
        if (high_ != 0 && QChar::isLowSurrogate(unit)) {
            point = QChar::surrogateToUcs4(high_, unit);
        } else if (high_ != 0) {
            Mix(high_);
        }
        high_ = 0;
        Mix(QChar::toCaseFolded(point));
    }
    std::uint64_t value() const {
        FoldedHash copy = *this;
        if (copy.high_ != 0) {
            copy.Mix(copy.high_);
        }
        return copy.hash_;
    }

private:
    void Mix(char32_t point) { hash_ = (hash_ ^ point) * 1099511628211ULL; }

    std::uint64_t hash_ = 14695981039346656037ULL;
    char16_t high_ = 0;
};

// The FoldedHash of a whole text.
std::uint64_t HashOf(QStringView text);

// The hash of the value `name` of the key at position `key`: one table holds the values
// of every key.
std::uint64_t ValueSlotHash(std::size_t key, QStringView name);

} // namespace uc::prefs

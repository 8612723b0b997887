#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace uc::prefs {

// Positions in a list, found by a 64-bit hash of what sits there: open addressing with
// linear probing, each position kept beside its hash, so that a lookup touches one run
// of memory and growing never needs to hash the contents again. Several positions may
// share a hash; the caller's match tells them apart.
class HashIndex {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // The first position stored with `hash` for which `match(position)` holds, or kNone.
    template <typename Match> std::uint32_t Find(std::uint64_t hash, Match&& match) const {
        if (entries_.empty()) {
            return kNone;
        }
        for (std::size_t i = Home(hash);; i = (i + 1) & (entries_.size() - 1)) {
            const Entry& entry = entries_[i];
            if (entry.position == kEmpty) {
                return kNone;
            }
            if (entry.hash == hash && entry.position != kRemoved && match(entry.position)) {
                return entry.position;
            }
        }
    }

    void Insert(std::uint64_t hash, std::uint32_t position) {
        if ((used_ + 1) * 2 > entries_.size()) {
            Grow();
        }
        Place(hash, position);
        ++used_;
    }

    // Takes out the entry of `position`, stored with `hash`.
    void Remove(std::uint64_t hash, std::uint32_t position) {
        if (entries_.empty()) {
            return;
        }
        for (std::size_t i = Home(hash);; i = (i + 1) & (entries_.size() - 1)) {
            Entry& entry = entries_[i];
            if (entry.position == kEmpty) {
                return;
            }
            if (entry.hash == hash && entry.position == position) {
                entry.position = kRemoved; // a later probe goes on past it
                return;
            }
        }
    }

    void Clear() {
        entries_.clear();
        used_ = 0;
    }

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    static constexpr std::uint32_t kRemoved = UINT32_MAX - 1;

    struct Entry {
        std::uint64_t hash;
        std::uint32_t position;
    };

    // The high bits of a multiplicative mix: they depend on every bit of the hash.
    std::size_t Home(std::uint64_t hash) const {
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> shift_);
    }

    void Place(std::uint64_t hash, std::uint32_t position) {
        std::size_t i = Home(hash);
        while (entries_[i].position != kEmpty) {
            i = (i + 1) & (entries_.size() - 1);
        }
        entries_[i] = Entry{hash, position};
    }

    void Grow() {
        std::vector<Entry> old;
        old.swap(entries_);
        std::size_t size = 16;
        shift_ = 60;
        while (size < (used_ + 1) * 4) {
            size *= 2;
            --shift_;
        }
        entries_.assign(size, Entry{0, kEmpty});
        used_ = 0;
        for (const Entry& entry : old) {
            if (entry.position != kEmpty && entry.position != kRemoved) {
                Place(entry.hash, entry.position);
                ++used_;
            }
        }
    }

    std::vector<Entry> entries_;
    std::size_t used_ = 0; // entries in use, removed ones included until the next growth
    int shift_ = 64;
};

} // namespace uc::prefs

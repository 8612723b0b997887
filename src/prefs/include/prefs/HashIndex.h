#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace uc::prefs {

// Positions in a list, found by a 64-bit hash of what sits there: open addressing with
// linear probing. Each position is kept beside 32 bits of its mixed hash, which both
// place it and rule out nearly every other entry, so that a lookup touches one run of
// memory, growing never needs to hash the contents again, and an entry takes 8 bytes.
// Several positions may share a hash; the caller's match tells them apart.
class HashIndex {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // The first position stored with `hash` for which `match(position)` holds, or kNone.
    template <typename Match> std::uint32_t Find(std::uint64_t hash, Match&& match) const {
        if (entries_.empty()) {
            return kNone;
        }
        const std::uint32_t tag = Tag(hash);
        for (std::size_t i = Home(tag);; i = (i + 1) & (entries_.size() - 1)) {
            const Entry& entry = entries_[i];
            if (entry.position == kEmpty) {
                return kNone;
            }
            if (entry.tag == tag && entry.position != kRemoved && match(entry.position)) {
                return entry.position;
            }
        }
    }

    void Insert(std::uint64_t hash, std::uint32_t position) {
        if ((used_ + 1) * 2 > entries_.size()) {
            Grow(used_ + 1);
        }
        Place(Tag(hash), position);
        ++used_;
    }

    // Makes room for `count` entries in all, so that inserting them never grows the
    // table step by step.
    void Reserve(std::size_t count) {
        if (count * 2 > entries_.size()) {
            Grow(count);
        }
    }

    // Takes out the entry of `position`, stored with `hash`.
    void Remove(std::uint64_t hash, std::uint32_t position) {
        if (entries_.empty()) {
            return;
        }
        const std::uint32_t tag = Tag(hash);
        for (std::size_t i = Home(tag);; i = (i + 1) & (entries_.size() - 1)) {
            Entry& entry = entries_[i];
            if (entry.position == kEmpty) {
                return;
            }
            if (entry.tag == tag && entry.position == position) {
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
        std::uint32_t tag;
        std::uint32_t position;
    };

    // The high bits of a multiplicative mix: they depend on every bit of the hash.
    static std::uint32_t Tag(std::uint64_t hash) {
        return static_cast<std::uint32_t>((hash * 0x9E3779B97F4A7C15ULL) >> 32);
    }
    std::size_t Home(std::uint32_t tag) const { return tag >> shift_; }

    void Place(std::uint32_t tag, std::uint32_t position) {
        std::size_t i = Home(tag);
        while (entries_[i].position != kEmpty) {
            i = (i + 1) & (entries_.size() - 1);
        }
        entries_[i] = Entry{tag, position};
    }

    // At most half full once `count` entries are in.
    void Grow(std::size_t count) {
        std::vector<Entry> old;
        old.swap(entries_);
        std::size_t size = 16;
        shift_ = 28;
        while (size < count * 2) {
            size *= 2;
            --shift_;
        }
        entries_.assign(size, Entry{0, kEmpty});
        used_ = 0;
        for (const Entry& entry : old) {
            if (entry.position != kEmpty && entry.position != kRemoved) {
                Place(entry.tag, entry.position);
                ++used_;
            }
        }
    }

    std::vector<Entry> entries_;
    std::size_t used_ = 0; // entries in use, removed ones included until the next growth
    int shift_ = 32;
};

} // namespace uc::prefs

#include "FoldedHash_p.h"

namespace uc::prefs {

std::uint64_t HashOf(QStringView text) {
    FoldedHash hash;
    const char16_t* units = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        hash.Add(units[i]);
    }
    return hash.value();
}

// Mixes the key's position into the hash of the name.
std::uint64_t ValueSlotHash(std::size_t key, QStringView name) {
    return HashOf(name) ^ ((key + 1) * 0x9E3779B97F4A7C15ULL);
}

} // namespace uc::prefs

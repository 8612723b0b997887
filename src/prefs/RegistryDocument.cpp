#include "prefs/RegistryDocument.h"

#include "FoldedHash_p.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace uc::prefs {

namespace {

bool IsParentOf(QStringView parent, QStringView child) {
    return child.size() > parent.size() + 1 && child[parent.size()] == QLatin1Char('\\') &&
           SamePath(child.left(parent.size()), parent);
}

} // namespace

bool IsValidKeyPath(QStringView path) {
    qsizetype start = 0;
    for (qsizetype depth = 0;; ++depth) { // levels below the root
        const qsizetype slash = path.indexOf(QLatin1Char('\\'), start);
        const qsizetype length = (slash < 0 ? path.size() : slash) - start;
        if (length == 0 || length > kMaxKeyNameLength || depth > kMaxKeyDepth) {
            return false;
        }
        if (slash < 0) {
            return true;
        }
        start = slash + 1;
    }
}

RegistryKey* RegistryDocument::FindKey(QStringView path) {
    return FindKey(path, HashOf(path));
}

RegistryKey* RegistryDocument::FindKey(QStringView path, std::uint64_t foldedHash) {
    const std::uint32_t found = index_.Find(
        foldedHash, [&](std::uint32_t position) { return SamePath(keys_[position].path, path); });
    return found == HashIndex::kNone ? nullptr : &keys_[found];
}

const RegistryKey* RegistryDocument::FindKey(QStringView path) const {
    return const_cast<RegistryDocument*>(this)->FindKey(path);
}

RegistryKey& RegistryDocument::CreateKey(QStringView path) {
    if (RegistryKey* key = FindKey(path)) {
        return *key;
    }
    return keys_[CreateKeyFrom(path.toString())];
}

std::size_t RegistryDocument::CreateKeyFrom(QString&& path) {
    // The end and hash of every key on the path, the shortest first; kept from call to
    // call, since a file calls this once a key line.
    thread_local std::vector<std::pair<qsizetype, std::uint64_t>> onPath;
    onPath.clear();
    FoldedHash hash;
    const char16_t* units = QStringView(path).utf16();
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (units[i] == u'\\') {
            onPath.emplace_back(i, hash.value());
        }
        hash.Add(units[i]);
    }
    onPath.emplace_back(path.size(), hash.value());
    // Every key's parents exist, so the search ends at the longest key on the path that
    // exists. In a file that names each parent before its children that is the key or
    // its parent: a key line costs time in proportion to its length, not its depth.
    std::size_t missing = onPath.size();
    for (; missing > 0; --missing) {
        const auto& [end, prefixHash] = onPath[missing - 1];
        if (RegistryKey* key = FindKey(QStringView(path).left(end), prefixHash)) {
            if (missing == onPath.size()) {
                return static_cast<std::size_t>(key - keys_.data());
            }
            break;
        }
    }
    // The missing ones, the shortest first, so that a parent always precedes its children
    // in the file.
    for (std::size_t i = missing; i < onPath.size(); ++i) {
        const bool whole = i + 1 == onPath.size();
        keys_.push_back(RegistryKey{whole ? std::move(path) : path.left(onPath[i].first), {}});
        index_.Insert(onPath[i].second, static_cast<std::uint32_t>(keys_.size() - 1));
    }
    return keys_.size() - 1;
}

bool RegistryDocument::DeleteKey(QStringView path) {
    const RegistryKey* key = FindKey(path);
    if (key == nullptr) {
        return false;
    }
    const bool hasChildren = std::any_of(keys_.begin(), keys_.end(), [&](const RegistryKey& other) {
        return IsParentOf(path, other.path);
    });
    if (hasChildren) {
        return false;
    }
    keys_.erase(keys_.begin() + (key - keys_.data()));
    RebuildIndex();
    return true;
}

void RegistryDocument::RebuildIndex() {
    index_.Clear();
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        index_.Insert(HashOf(keys_[i].path), static_cast<std::uint32_t>(i));
    }
}

RegistryValue* RegistryDocument::FindValue(RegistryKey& key, QStringView name) {
    auto it = std::find_if(key.values.begin(), key.values.end(),
                           [&](const RegistryValue& v) { return SamePath(v.name, name); });
    return it == key.values.end() ? nullptr : &*it;
}

const RegistryValue* RegistryDocument::FindValue(const RegistryKey& key, QStringView name) {
    return FindValue(const_cast<RegistryKey&>(key), name);
}

void RegistryDocument::SetValue(RegistryKey& key, const QString& name, std::uint32_t type,
                                QByteArray data) {
    if (RegistryValue* existing = FindValue(key, name)) {
        existing->type = type;
        existing->data = std::move(data);
        return;
    }
    key.values.push_back(RegistryValue{name, type, std::move(data)});
}

bool RegistryDocument::DeleteValue(RegistryKey& key, QStringView name) {
    auto it = std::find_if(key.values.begin(), key.values.end(),
                           [&](const RegistryValue& v) { return SamePath(v.name, name); });
    if (it == key.values.end()) {
        return false;
    }
    key.values.erase(it);
    return true;
}

bool RegistryDocument::operator==(const RegistryDocument& other) const {
    if (keys_.size() != other.keys_.size()) {
        return false;
    }
    for (size_t i = 0; i < keys_.size(); ++i) {
        const RegistryKey& a = keys_[i];
        const RegistryKey& b = other.keys_[i];
        if (a.path != b.path || a.values.size() != b.values.size()) {
            return false;
        }
        for (size_t j = 0; j < a.values.size(); ++j) {
            const RegistryValue& x = a.values[j];
            const RegistryValue& y = b.values[j];
            if (x.name != y.name || x.type != y.type || x.data != y.data) {
                return false;
            }
        }
    }
    return true;
}

} // namespace uc::prefs

#include "prefs/RegistryDocument.h"

#include "FoldedHash_p.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace uc::prefs {

namespace {

// The hash a key is indexed by: its case-folded name's, mixed with its parent's position.
std::uint64_t ChildHash(std::uint32_t parent, QStringView name) {
    return HashOf(name) ^ ((std::uint64_t(parent) + 1) * 0xC2B2AE3D27D4EB4FULL);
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

QStringView RegistryDocument::TextOf(const RegistryKey& key) const {
    return QStringView(names_.data() + key.textStart,
                       qsizetype(key.textSize & ~RegistryKey::kWholePath));
}

QStringView RegistryDocument::NameOf(const RegistryKey& key) const {
    const QStringView text = TextOf(key);
    if ((key.textSize & RegistryKey::kWholePath) == 0) {
        return text;
    }
    return text.sliced(text.lastIndexOf(QLatin1Char('\\')) + 1);
}

std::uint32_t RegistryDocument::FindChild(std::uint32_t parent, QStringView name) const {
    return index_.Find(ChildHash(parent, name), [&](std::uint32_t position) {
        const RegistryKey& key = keys_[position];
        return key.parent == parent && SamePath(NameOf(key), name);
    });
}

RegistryKey* RegistryDocument::FindKey(QStringView path) {
    std::uint32_t found = RegistryKey::kNoParent;
    for (qsizetype start = 0;;) {
        const qsizetype slash = path.indexOf(QLatin1Char('\\'), start);
        const qsizetype end = slash < 0 ? path.size() : slash;
        found = FindChild(found, path.sliced(start, end - start));
        if (found == HashIndex::kNone) {
            return nullptr;
        }
        if (slash < 0) {
            return &keys_[found];
        }
        start = slash + 1;
    }
}

const RegistryKey* RegistryDocument::FindKey(QStringView path) const {
    return const_cast<RegistryDocument*>(this)->FindKey(path);
}

RegistryKey& RegistryDocument::CreateKey(QStringView path) {
    return keys_[CreateKeyFrom(path)];
}

void RegistryDocument::Reserve(std::size_t keys) {
    keys_.reserve(keys);
    index_.Reserve(keys);
}

std::uint32_t RegistryDocument::AddKey(std::uint32_t parent, QStringView text, bool wholePath) {
    RegistryKey key;
    key.textStart = names_.size();
    key.textSize = std::uint32_t(text.size()) | (wholePath ? RegistryKey::kWholePath : 0);
    key.parent = parent;
    names_.insert(names_.end(), text.utf16(), text.utf16() + text.size());
    keys_.push_back(std::move(key));
    const auto position = static_cast<std::uint32_t>(keys_.size() - 1);
    index_.Insert(ChildHash(parent, NameOf(keys_.back())), position);
    return position;
}

bool RegistryDocument::PathIs(std::uint32_t position, QStringView path) const {
    for (;;) {
        const RegistryKey& key = keys_[position];
        if ((key.textSize & RegistryKey::kWholePath) != 0) {
            return TextOf(key) == path;
        }
        const QStringView name = TextOf(key);
        if (key.parent == RegistryKey::kNoParent) {
            return path == name;
        }
        if (path.size() <= name.size() || !path.endsWith(name) ||
            path[path.size() - name.size() - 1] != QLatin1Char('\\')) {
            return false;
        }
        path.chop(name.size() + 1);
        position = key.parent;
    }
}

std::size_t RegistryDocument::CreateKeyFrom(QStringView path) {
    // Every key's parents exist, so the path is followed one name at a time down to the
    // first key that is missing; that key and the ones below it are made, the shortest
    // first, so that a parent always precedes its children. A key line costs time in
    // proportion to its length.
    std::uint32_t parent = RegistryKey::kNoParent;
    qsizetype start = 0;
    for (;;) {
        const qsizetype slash = path.indexOf(QLatin1Char('\\'), start);
        const qsizetype end = slash < 0 ? path.size() : slash;
        const std::uint32_t found = FindChild(parent, path.sliced(start, end - start));
        if (found == HashIndex::kNone) {
            break;
        }
        if (slash < 0) {
            return found;
        }
        parent = found;
        start = slash + 1;
    }
    // The new keys' path is written back as this line typed it. Where it spells the
    // existing parent in another case, the first new key keeps its whole path; the
    // ones below it follow from it.
    bool wholePath = parent != RegistryKey::kNoParent && !PathIs(parent, path.first(start - 1));
    for (;;) {
        const qsizetype slash = path.indexOf(QLatin1Char('\\'), start);
        const qsizetype end = slash < 0 ? path.size() : slash;
        parent = AddKey(parent, wholePath ? path.first(end) : path.sliced(start, end - start),
                        wholePath);
        wholePath = false;
        if (slash < 0) {
            return parent;
        }
        start = slash + 1;
    }
}

QString RegistryDocument::PathOf(const RegistryKey& key) const {
    // The names from the key up to the root, or to a key that keeps its whole path.
    qsizetype size = 0;
    const RegistryKey* top = &key;
    for (;;) {
        size += TextOf(*top).size();
        if ((top->textSize & RegistryKey::kWholePath) != 0 ||
            top->parent == RegistryKey::kNoParent) {
            break;
        }
        ++size; // the backslash
        top = &keys_[top->parent];
    }
    QString path(size, Qt::Uninitialized);
    QChar* out = path.data() + size;
    for (const RegistryKey* at = &key;; at = &keys_[at->parent]) {
        const QStringView text = TextOf(*at);
        out -= text.size();
        std::copy(text.begin(), text.end(), out);
        if (at == top) {
            break;
        }
        *--out = QLatin1Char('\\');
    }
    return path;
}

bool RegistryDocument::DeleteKey(QStringView path) {
    const RegistryKey* key = FindKey(path);
    if (key == nullptr) {
        return false;
    }
    const auto position = static_cast<std::uint32_t>(key - keys_.data());
    const bool hasChildren =
        std::any_of(keys_.begin() + position + 1, keys_.end(),
                    [&](const RegistryKey& other) { return other.parent == position; });
    if (hasChildren) {
        return false;
    }
    // Its name stays among the names, unused, until the document is read again.
    keys_.erase(keys_.begin() + position);
    for (std::size_t i = position; i < keys_.size(); ++i) {
        if (keys_[i].parent != RegistryKey::kNoParent && keys_[i].parent > position) {
            --keys_[i].parent;
        }
    }
    RebuildIndex();
    return true;
}

void RegistryDocument::RebuildIndex() {
    index_.Clear();
    index_.Reserve(keys_.size());
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        index_.Insert(ChildHash(keys_[i].parent, NameOf(keys_[i])), static_cast<std::uint32_t>(i));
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
        // Keys before this one are equal, so keys with the same parent and name have the
        // same path; any other pair is compared by path.
        const bool sameName = a.parent == b.parent && a.textSize == b.textSize &&
                              (a.textSize & RegistryKey::kWholePath) == 0 &&
                              TextOf(a) == other.TextOf(b);
        if ((!sameName && PathOf(a) != other.PathOf(b)) || a.values.size() != b.values.size()) {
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

#include "usd/sdf/path.h"

#include <bit>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string_view>
#include <vector>

namespace usdcore {
namespace {

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

bool IsIdentifier(const char* begin, const char* end) {
    if (begin == end || !IsIdentStart(*begin)) return false;
    for (const char* p = begin + 1; p != end; ++p)
        if (!IsIdentChar(*p)) return false;
    return true;
}

bool IsNamespaced(const std::string& name) {
    const char* p = name.data();
    const char* end = p + name.size();
    if (p == end) return false;
    while (true) {
        const char* colon = p;
        while (colon != end && *colon != ':') ++colon;
        if (!IsIdentifier(p, colon)) return false;
        if (colon == end) return true;
        p = colon + 1;
    }
}

// Variant names may also hold '|' and '-'; the empty name stands for the variant set.
bool IsVariantName(const char* begin, const char* end) {
    for (const char* p = begin; p != end; ++p)
        if (!IsIdentChar(*p) && *p != '|' && *p != '-') return false;
    return true;
}

const char* SkipIdentChars(const char* p, const char* end) {
    while (p != end && IsIdentChar(*p)) ++p;
    return p;
}

// "{set=variant}" at p; the end of it, or null when it is not one.
const char* ParseVariantSelection(const char* p, const char* end) {
    const char* eq = p + 1;
    while (eq != end && *eq != '=' && *eq != '}') ++eq;
    if (eq == end || *eq != '=' || !IsIdentifier(p + 1, eq)) return nullptr;
    const char* close = eq + 1;
    while (close != end && *close != '}') ++close;
    if (close == end || !IsVariantName(eq + 1, close)) return nullptr;
    return close + 1;
}

// Prim names separated by '/', each optionally followed by variant selections, which may
// each be followed by the name of a prim inside the variant ("/A{v=x}B/C").
bool IsValidPrimText(const char* p, const char* end) {
    while (true) {
        const char* nameEnd = SkipIdentChars(p, end);
        if (!IsIdentifier(p, nameEnd)) return false;
        p = nameEnd;
        bool endsInVariant = false;
        while (p != end && *p == '{') {
            p = ParseVariantSelection(p, end);
            if (!p) return false;
            nameEnd = SkipIdentChars(p, end);
            if (nameEnd != p && !IsIdentifier(p, nameEnd)) return false;
            endsInVariant = nameEnd == p;
            p = nameEnd;
        }
        if (p == end) return true;
        if (*p != '/' || endsInVariant) return false;
        ++p;
    }
}

bool IsValidPathText(const std::string& text) {
    if (text.empty() || text[0] != '/') return false;
    if (text == "/") return true;
    const size_t dot = text.find('.');
    const char* primEnd = text.data() + (dot == std::string::npos ? text.size() : dot);
    if (!IsValidPrimText(text.data() + 1, primEnd)) return false;
    if (dot == std::string::npos) return true;
    return IsNamespaced(text.substr(dot + 1));
}

}  // namespace

// The path tree's index: each element once below its parent, found by parent, name and
// kind. Open-addressed, with the key in the slot, so a lookup reads one slot and no node.
class PathNodeIndex {
  public:
    // The kind rides in the low bits of the name's address.
    static uintptr_t NameKey(const TfToken& name, unsigned kind) {
        static_assert(alignof(std::string) >= 4, "two low bits for the kind");
        return reinterpret_cast<uintptr_t>(&name.GetString()) | kind;
    }

    const void* Find(const void* parent, uintptr_t name) const {
        for (size_t i = SlotOf(parent, name);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[i];
            if (!slot.node) return nullptr;
            if (slot.parent == parent && slot.name == name) return slot.node;
        }
    }

    // For a key that Find did not find.
    void Add(const void* parent, uintptr_t name, const void* node) {
        // At most half full, so every probe ends soon at a free slot.
        if (2 * (used_ + 1) > slots_.size()) Grow();
        Place({parent, name, node});
        ++used_;
    }

  private:
    struct Slot {
        const void* parent = nullptr;
        uintptr_t name = 0;
        const void* node = nullptr;  // null: a free slot
    };

    // Addresses share their low and high bits; the products' top bits mix them all.
    size_t SlotOf(const void* parent, uintptr_t name) const {
        const uint64_t h = reinterpret_cast<uintptr_t>(parent) * 0x9e3779b97f4a7c15ull +
                           static_cast<uint64_t>(name) * 0xc2b2ae3d27d4eb4full;
        return static_cast<size_t>(h >> (64 - std::countr_zero(slots_.size())));
    }
    void Place(const Slot& slot) {
        size_t i = SlotOf(slot.parent, slot.name);
        while (slots_[i].node) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = slot;
    }
    void Grow() {
        std::vector<Slot> old(2 * slots_.size());
        old.swap(slots_);
        for (const Slot& slot : old)
            if (slot.node) Place(slot);
    }

    std::vector<Slot> slots_ = std::vector<Slot>(1024);  // a power of two
    size_t used_ = 0;
};

const SdfPath::Node* SdfPath::Intern(const Node* parent, const TfToken& name, Kind kind) {
    struct Table {
        std::mutex mutex;
        PathNodeIndex index;
        std::deque<Node> nodes;  // never move once made
    };
    // Never destroyed: paths may be used from static destructors.
    static Table* table = new Table;
    const uintptr_t key = PathNodeIndex::NameKey(name, static_cast<unsigned>(kind));
    std::lock_guard<std::mutex> lock(table->mutex);
    if (const void* found = table->index.Find(parent, key)) return static_cast<const Node*>(found);
    // A root prim follows the "/", a prim below a variant its selection directly.
    std::string text;
    text.reserve(parent->text.size() + 1 + name.size());
    if (parent->kind != Kind::Root) text = parent->text;
    if (kind == Kind::Prim && parent->kind != Kind::Variant) text += '/';
    if (kind == Kind::Property) text += '.';
    text += name.GetString();
    const Node& node = table->nodes.emplace_back(Node{parent, name, std::move(text), kind});
    table->index.Add(parent, key, &node);
    return &node;
}

// Only for text that IsValidPathText accepts.
const SdfPath::Node* SdfPath::Parse(const std::string& text) {
    const Node* node = AbsoluteRootPath().node_;
    const size_t dot = text.find('.');
    const char* p = text.data() + 1;
    const char* primEnd = text.data() + (dot == std::string::npos ? text.size() : dot);
    while (p < primEnd) {
        if (*p == '/') {
            ++p;
        } else if (*p == '{') {
            const char* close = p;
            while (*close != '}') ++close;
            node = Intern(node, TfToken(std::string_view(p, close + 1 - p)), Kind::Variant);
            p = close + 1;
        } else {
            const char* nameEnd = p;
            while (nameEnd < primEnd && *nameEnd != '/' && *nameEnd != '{') ++nameEnd;
            node = Intern(node, TfToken(std::string_view(p, nameEnd - p)), Kind::Prim);
            p = nameEnd;
        }
    }
    if (dot != std::string::npos)
        node = Intern(node, TfToken(std::string_view(text).substr(dot + 1)), Kind::Property);
    return node;
}

SdfPath::SdfPath(const std::string& text) {
    if (IsValidPathText(text)) node_ = text == "/" ? AbsoluteRootPath().node_ : Parse(text);
}

const SdfPath& SdfPath::AbsoluteRootPath() {
    static const Node* root = new Node{nullptr, TfToken(), "/", Kind::Root};
    static const SdfPath path(root);
    return path;
}

const SdfPath& SdfPath::EmptyPath() {
    static const SdfPath empty;
    return empty;
}

const std::string& SdfPath::GetString() const {
    static const std::string* empty = new std::string;
    return node_ ? node_->text : *empty;
}

const TfToken& SdfPath::GetNameToken() const {
    static const TfToken empty;
    return node_ ? node_->name : empty;
}

size_t SdfPath::GetPathElementCount() const {
    if (IsEmpty() || IsAbsoluteRootPath()) return 0;
    size_t count = 0;
    for (char c : GetString())
        if (c == '/' || c == '.' || c == '{') ++count;
    return count;
}

bool SdfPath::HasPrefix(const SdfPath& prefix) const {
    if (IsEmpty() || prefix.IsEmpty()) return false;
    if (prefix.IsAbsoluteRootPath() || *this == prefix) return true;
    const std::string& s = GetString();
    const std::string& p = prefix.GetString();
    return s.size() > p.size() && s.compare(0, p.size(), p) == 0 &&
           (s[p.size()] == '/' || s[p.size()] == '.' || s[p.size()] == '{' || p.back() == '}');
}

SdfPath SdfPath::AppendChild(const TfToken& name) const {
    if (IsEmpty() || IsPropertyPath() || !IsValidIdentifier(name.GetString())) return SdfPath();
    return SdfPath(Intern(node_, name, Kind::Prim));
}

SdfPath SdfPath::AppendProperty(const TfToken& name) const {
    if (!IsPrimOrPrimVariantSelectionPath() || !IsValidNamespacedIdentifier(name.GetString()))
        return SdfPath();
    return SdfPath(Intern(node_, name, Kind::Property));
}

SdfPath SdfPath::AppendVariantSelection(const std::string& set, const std::string& variant) const {
    if (!IsPrimOrPrimVariantSelectionPath() || !IsValidIdentifier(set) ||
        !IsVariantName(variant.data(), variant.data() + variant.size()))
        return SdfPath();
    return SdfPath(Intern(node_, TfToken("{" + set + "=" + variant + "}"), Kind::Variant));
}

bool SdfPath::IsValidIdentifier(const std::string& name) {
    return IsIdentifier(name.data(), name.data() + name.size());
}

bool SdfPath::IsValidNamespacedIdentifier(const std::string& name) { return IsNamespaced(name); }

}  // namespace usdcore

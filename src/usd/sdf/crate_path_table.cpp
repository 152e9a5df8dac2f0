/*
 * Gives each distinct path a slot and writes the paths as a tree in pre-order. Index adds a path
 * together with its unknown ancestors, so a parent's slot is lower than its children's. Write
 * sorts siblings, walks down from the root and emits three parallel arrays: slot, element and
 * jump. Slots are not renumbered, so indexes handed out earlier stay valid.
 */
#include "usd/sdf/crate_path_table.h"

#include <algorithm>

#include "usd/sdf/crate_bytes.h"
#include "usd/sdf/crate_compression.h"

namespace usdcore {
namespace {

// Element kinds in the order USD sorts siblings: properties, then prims, then variants.
constexpr uint8_t kPropertyElement = 0;
constexpr uint8_t kPrimElement = 1;
constexpr uint8_t kVariantElement = 2;

// A variant selection ("{set=variant}", "{set=}" for the set) is an element of its own.
uint8_t ElementKind(const SdfPath& path) {
    // The property test comes first, so a property directly under a variant selection still counts
    // as a property.
    if (path.IsPropertyPath()) return kPropertyElement;
    return path.IsPrimVariantSelectionPath() ? kVariantElement : kPrimElement;
}

}  // namespace

uint32_t CratePathTable::Index(const SdfPath& path) {
    if (path.IsEmpty()) {
        // The empty path gets one slot on first use and stays out of byPath_, so the ancestor walk
        // never meets it.
        if (emptySlot_ == kNone) {
            emptySlot_ = static_cast<uint32_t>(nodes_.size());
            nodes_.emplace_back();
        }
        return emptySlot_;
    }
    return Add(path);
}

uint32_t CratePathTable::Add(const SdfPath& path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    // Walk up to the nearest known ancestor, then add the missing ones from the top down.
    std::vector<SdfPath> missing{path};
    // With only the root known, /A/B.x collects /A/B.x, /A/B and /A; the reverse loop below then
    // adds /A first.
    while (!missing.back().IsAbsoluteRootPath()) {
        SdfPath parent = missing.back().GetParentPath();
        if (byPath_.count(parent)) break;
        missing.push_back(std::move(parent));
    }
    uint32_t slot = kNone;
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        Node node;
        if (it->IsAbsoluteRootPath()) {
            node.element = static_cast<int32_t>(tokens_.Token(std::string_view()));
            rootSlot_ = static_cast<uint32_t>(nodes_.size());
        } else {
            const TfToken& name = it->GetNameToken();
            // The parent was known already or added in the previous round, so this lookup finds
            // it.
            node.parent = byPath_.at(it->GetParentPath());
            node.name = name.GetString();
            node.kind = ElementKind(*it);
            const auto token = static_cast<int32_t>(tokens_.Token(name));
            // The sign tells properties from the other kinds: token 7 is stored as -7 for a
            // property and 7 for a prim.
            node.element = node.kind == kPropertyElement ? -token : token;
        }
        slot = static_cast<uint32_t>(nodes_.size());
        nodes_.push_back(node);
        byPath_.emplace(*it, slot);
    }
    return slot;
}

bool CratePathTable::Write(std::string& out) const {
    // Siblings by kind, then by name, as USD orders them; any pre-order with contiguous
    // subtrees would read the same.
    std::vector<std::vector<uint32_t>> children(nodes_.size());
    for (uint32_t slot = 0; slot < nodes_.size(); ++slot)
        if (nodes_[slot].parent != kNone) children[nodes_[slot].parent].push_back(slot);
    for (std::vector<uint32_t>& list : children)
        std::sort(list.begin(), list.end(), [this](uint32_t a, uint32_t b) {
            const Node& x = nodes_[a];
            const Node& y = nodes_[b];
            if (x.kind != y.kind) return x.kind < y.kind;
            return x.name < y.name;
        });

    std::vector<uint32_t> order;  // slots in pre-order
    std::vector<uint32_t> position(nodes_.size(), kNone);
    order.reserve(nodes_.size());
    if (rootSlot_ != kNone) {
        std::vector<uint32_t> stack{rootSlot_};
        while (!stack.empty()) {
            const uint32_t slot = stack.back();
            stack.pop_back();
            position[slot] = static_cast<uint32_t>(order.size());
            order.push_back(slot);
            // Pushed in reverse so that the first child is popped next, and its whole subtree
            // comes out before its sibling. The jumps below rely on that.
            stack.insert(stack.end(), children[slot].rbegin(), children[slot].rend());
        }
    }

    std::vector<uint32_t> pathIndexes(order.size());
    std::vector<int32_t> elements(order.size());
    // -2 marks an entry with neither children nor a later sibling; a childless root keeps it.
    std::vector<int32_t> jumps(order.size(), -2);
    for (size_t i = 0; i < order.size(); ++i) {
        pathIndexes[i] = order[i];
        elements[i] = nodes_[order[i]].element;
    }
    // The root is in no child list, so the loop below does not reach it.
    if (rootSlot_ != kNone && !children[rootSlot_].empty()) jumps[position[rootSlot_]] = -1;
    for (const std::vector<uint32_t>& list : children) {
        for (size_t i = 0; i < list.size(); ++i) {
            const uint32_t at = position[list[i]];
            const bool hasChildren = !children[list[i]].empty();
            const bool hasSibling = i + 1 < list.size();
            // For a root with children A and C, where A has child B, the order is root, A, B, C. A
            // jumps 3 - 1 = 2 to reach C, and B and C get -2. Were A childless it would get 0, its
            // sibling being the very next entry.
            if (hasSibling)
                jumps[at] = hasChildren ? static_cast<int32_t>(position[list[i + 1]] - at) : 0;
            else
                jumps[at] = hasChildren ? -1 : -2;
        }
    }

    // The first count covers all slots, the second only those reached from the root, so an indexed
    // empty path makes them differ.
    CrateAppendPod(out, static_cast<uint64_t>(nodes_.size()));
    CrateAppendPod(out, static_cast<uint64_t>(order.size()));
    return CrateAppendCompressedIntegers(out, pathIndexes.data(), pathIndexes.size()) &&
           CrateAppendCompressedIntegers(out, elements.data(), elements.size()) &&
           CrateAppendCompressedIntegers(out, jumps.data(), jumps.size());
}

}  // namespace usdcore

#include "usd/sdf/layer_entry_table.h"

#include <bit>
#include <cstdint>

namespace usdcore {

// The first slot to try. Path hashes are the addresses of path elements, which are made in
// runs side by side, and a prim's properties are made, and later looked up, together: the
// paths of one run get neighbouring slots, so such a walk reads a cache line or two
// instead of one per path. The runs' addresses are mixed before taking the top bits for
// the table's size.
size_t SdfSpecTable::SlotOf(const SdfPath& path) const {
    constexpr int kNodeBits = 6;  // a path element takes 64 bytes,
    constexpr int kRunBits = 3;   // and its store makes 8 in a row
    const auto address = static_cast<uint64_t>(path.Hash());
    const uint64_t mixed = (address >> (kNodeBits + kRunBits)) * 0x9e3779b97f4a7c15ull;
    const int bits = std::countr_zero(slots_.size());
    const uint64_t inRun = (address >> kNodeBits) & ((uint64_t{1} << kRunBits) - 1);
    return static_cast<size_t>((mixed >> (64 - bits)) + inRun) & (slots_.size() - 1);
}

const SdfSpec* SdfSpecTable::Find(const SdfPath& path) const {
    if (path.IsEmpty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t i = SlotOf(path);; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.path == path) return slot.spec;
        if (slot.path.IsEmpty()) return nullptr;
    }
}

SdfSpec& SdfSpecTable::Insert(const SdfPath& path, SdfSpec spec) {
    // At most half full, so every probe ends soon at a free slot.
    if (2 * (entries_.size() + 1) > slots_.size()) Grow();
    SdfSpec& stored = entries_.emplace_back(path, std::move(spec)).second;
    const size_t mask = slots_.size() - 1;
    size_t i = SlotOf(path);
    while (!slots_[i].path.IsEmpty()) i = (i + 1) & mask;
    slots_[i] = {path, &stored};
    return stored;
}

void SdfSpecTable::Grow() {
    std::vector<Slot> old(2 * slots_.size());
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.path.IsEmpty()) continue;
        size_t i = SlotOf(slot.path);
        while (!slots_[i].path.IsEmpty()) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

}  // namespace usdcore

#include "usd/sdf/spec_table.h"

#include <bit>
#include <cstdint>

namespace usdcore {

// The first slot to try: path hashes are addresses, so they are mixed before taking the
// top bits for the table's size.
size_t SdfSpecTable::SlotOf(const SdfPath& path) const {
    const uint64_t mixed = static_cast<uint64_t>(path.Hash()) * 0x9e3779b97f4a7c15ull;
    const int bits = std::countr_zero(slots_.size());
    return static_cast<size_t>(mixed >> (64 - bits));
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

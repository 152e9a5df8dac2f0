#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "usd/sdf/layer_entry.h"
#include "usd/sdf/path.h"

namespace usdcore {

// A layer's specs by path. Specs sit in creation order in blocks that never move, found
// through an open-addressed index of path and spec pointer: a lookup reads one index slot
// and no list of nodes, and the specs cost no allocation each. Specs are never removed.
class SdfSpecTable {
  public:
    SdfSpecTable() : slots_(kInitialSlots) {}
    SdfSpecTable(const SdfSpecTable&) = delete;
    SdfSpecTable& operator=(const SdfSpecTable&) = delete;

    const SdfSpec* Find(const SdfPath& path) const;
    SdfSpec* Find(const SdfPath& path) {
        return const_cast<SdfSpec*>(static_cast<const SdfSpecTable&>(*this).Find(path));
    }
    // Adds the SdfSpec of a path that has none yet (and is not empty).
    SdfSpec& Insert(const SdfPath& path, SdfSpec spec);

    size_t size() const { return entries_.size(); }
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& [path, spec] : entries_) f(path, spec);
    }

  private:
    struct Slot {
        SdfPath path;  // empty: a free slot
        SdfSpec* spec = nullptr;
    };
    static constexpr size_t kInitialSlots = 16;  // a power of two

    size_t SlotOf(const SdfPath& path) const;
    void Grow();

    std::deque<std::pair<SdfPath, SdfSpec>> entries_;
    std::vector<Slot> slots_;
};

}  // namespace usdcore

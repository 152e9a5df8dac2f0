#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "writer/skinning.h"

struct HostNode;

namespace exporter {

// The joints of a JointIndexMap by address in a flat open-addressing table, for the loops
// that look a joint up per influence or per animation sample (millions of them) without a
// node-based lookup each.
class JointLookup {
  public:
    explicit JointLookup(const JointIndexMap& map);

    // The joint's index in the map, or nothing when the map does not hold it (or for null).
    std::optional<size_t> Find(const HostNode* joint) const {
        if (joint == nullptr) {
            return std::nullopt;
        }
        const Slot& slot = slots_[Probe(joint)];
        if (slot.joint == nullptr) {
            return std::nullopt;
        }
        return slot.index;
    }

  private:
    struct Slot {
        const HostNode* joint = nullptr;
        size_t index = 0;
    };

    // The slot holding `joint`, or the free one where it would go: the table is at most
    // half full, so there always is one.
    size_t Probe(const HostNode* joint) const {
        size_t i = Mix(joint) & mask_;
        while (slots_[i].joint != nullptr && slots_[i].joint != joint) {
            i = (i + 1) & mask_;
        }
        return i;
    }
    static size_t Mix(const HostNode* joint);

    std::vector<Slot> slots_;
    size_t mask_ = 0;
};

}  // namespace exporter

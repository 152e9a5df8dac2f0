#include "writer/joint_lookup.h"

#include <cstdint>

namespace exporter {

JointLookup::JointLookup(const JointIndexMap& map) {
    size_t capacity = 16;
    while (capacity < map.size() * 2) {
        capacity *= 2;
    }
    slots_.resize(capacity);
    mask_ = capacity - 1;
    for (const auto& [joint, index] : map) {
        if (joint == nullptr) {
            continue;
        }
        Slot& slot = slots_[Probe(joint)];
        slot.joint = joint;
        slot.index = index;
    }
}

size_t JointLookup::Mix(const HostNode* joint) {
    // Nodes are aligned, so the low bits of an address say little: take the high half of
    // the product.
    const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(joint));
    return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32);
}

}  // namespace exporter

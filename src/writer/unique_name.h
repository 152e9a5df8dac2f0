#pragma once

#include <cstdint>
#include <string>

namespace exporter {

// `name` itself when it is free, else the first "<name>_<i>" that is free, counting i from
// `nextSuffix`: "Walk", "Walk_0", "Walk_1". A suffixed name that is taken already is passed
// over. `nextSuffix` is left just past the suffix handed out: names are never given back,
// so a caller that keeps it per name starts the next search where this one ended, and a
// run of equal names costs one try each instead of one per name handed out before.
template <class IsTaken>
std::string FirstFreeName(const std::string& name, IsTaken isTaken, uint64_t& nextSuffix) {
    if (!isTaken(name)) {
        return name;
    }
    for (;;) {
        std::string candidate = name + "_" + std::to_string(nextSuffix++);
        if (!isTaken(candidate)) {
            return candidate;
        }
    }
}

// The same rule with the counter starting at 0.
template <class IsTaken>
std::string FirstFreeName(const std::string& name, IsTaken isTaken) {
    uint64_t nextSuffix = 0;
    return FirstFreeName(name, isTaken, nextSuffix);
}

}  // namespace exporter

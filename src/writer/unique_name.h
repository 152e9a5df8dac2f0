#pragma once

#include <string>

namespace exporter {

// `name` itself when it is free, else the first "<name>_<i>" that is free, counting i from
// 0: "Walk", "Walk_0", "Walk_1". A suffixed name that is taken already is passed over.
template <class IsTaken>
std::string FirstFreeName(const std::string& name, IsTaken isTaken) {
    if (!isTaken(name)) {
        return name;
    }
    for (unsigned long long i = 0;; ++i) {
        std::string candidate = name + "_" + std::to_string(i);
        if (!isTaken(candidate)) {
            return candidate;
        }
    }
}

}  // namespace exporter

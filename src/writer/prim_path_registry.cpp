#include "writer/prim_path_registry.h"

#include "writer/unique_name.h"

namespace exporter {

uint64_t SdfPathStringHash::HashText(const std::string& text) {
    constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325ull;
    constexpr uint64_t kPrime = 0x100000001b3ull;
    uint64_t hash = kOffsetBasis;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kPrime;
    }
    return hash;
}

PrimPathRegistry::PrimPathRegistry() {
    objectPaths.emplace(nullptr, SdfPath::AbsoluteRootPath());
    usedPaths.insert(SdfPath::AbsoluteRootPath());
}

bool PrimPathRegistry::FindPath(const void* record, SdfPath& out) const {
    const auto found = objectPaths.find(record);
    if (found == objectPaths.end()) {
        return false;
    }
    out = found->second;
    return true;
}

bool PrimPathRegistry::Register(const void* record, const SdfPath& parent,
                                const std::string& validName, SdfPath& out) {
    if (!RegisterUniqueName(parent, validName, out)) {
        return false;
    }
    objectPaths[record] = out;
    return true;
}

bool PrimPathRegistry::RegisterUniqueName(const SdfPath& parent, const std::string& validName,
                                          SdfPath& out) {
    const SdfPath base = parent.AppendChild(TfToken(validName));
    if (base.IsEmpty()) {
        // No prim can be named below an empty or property path.
        return false;
    }
    SdfPath candidate = base;
    if (usedPaths.count(base) != 0) {
        // The counter counts tries, so a suffixed name that is taken is passed over; it goes
        // on per base path where the last search ended.
        const std::string name = FirstFreeName(
            validName,
            [&](const std::string& tried) {
                return usedPaths.count(parent.AppendChild(TfToken(tried))) != 0;
            },
            nextSuffixes[base]);
        candidate = parent.AppendChild(TfToken(name));
    }
    usedPaths.insert(candidate);
    out = candidate;
    return true;
}

}  // namespace exporter

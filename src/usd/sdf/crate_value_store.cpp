#include "usd/sdf/crate_value_store.h"

#include <cstring>

#include "usd/sdf/crate_bytes.h"
#include "usd/sdf/crate_hash.h"

namespace usdcore {

uint64_t CrateValueStore::Store(CrateType type, std::string_view bytes, size_t alignment) {
    const uint64_t hash = CrateHashBytes(bytes.data(), bytes.size(), static_cast<uint64_t>(type));
    std::vector<Stored>& candidates = stored_[hash];
    for (const Stored& s : candidates)
        if (s.type == type && s.size == bytes.size() &&
            std::memcmp(file_.data() + s.offset, bytes.data(), bytes.size()) == 0)
            return s.offset;
    CrateAlign(file_, alignment);
    const uint64_t offset = file_.size();
    file_.append(bytes);
    candidates.push_back({type, offset, bytes.size()});
    return offset;
}

uint64_t CrateValueStore::FindArray(ArrayKey& key) const {
    if (auto it = arraysByData_.find(key.data); it != arraysByData_.end())
        for (const ArrayEntry& e : it->second)
            if (e.type == key.type && e.size == key.size) return e.rep;
    key.hash = CrateHashBytes(key.data, key.size, static_cast<uint64_t>(key.type));
    if (auto it = arrays_.find(key.hash); it != arrays_.end())
        for (const ArrayEntry& e : it->second)
            if (e.type == key.type && e.size == key.size &&
                std::memcmp(e.data, key.data, key.size) == 0)
                return e.rep;
    return 0;
}

void CrateValueStore::RememberArray(const ArrayKey& key, uint64_t rep) {
    const ArrayEntry entry{key.type, key.data, key.size, rep};
    arrays_[key.hash].push_back(entry);
    arraysByData_[key.data].push_back(entry);
}

}  // namespace usdcore

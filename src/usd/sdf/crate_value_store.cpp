/*
 * Avoids writing equal value data twice, with one scheme for serialized bytes and another for
 * arrays. Store hashes the bytes, compares candidates and appends when none match. For arrays the
 * caller asks FindArray first and, on 0, writes the array and passes the same key to
 * RememberArray, so that a hash already computed is reused.
 */
#include "usd/sdf/crate_value_store.h"

#include <cstring>

#include "usd/sdf/crate_bytes.h"
#include "usd/sdf/crate_hash.h"

namespace usdcore {

const char* CrateValueStore::StoredBytes(const Stored& s) const {
    // Before streaming, the tail holds the file from its start, so a file offset doubles as an
    // index into it.
    return out_.IsStreaming() ? kept_.data() + s.kept : out_.Tail().data() + s.offset;
}

uint64_t CrateValueStore::Store(CrateType type, std::string_view bytes, size_t alignment) {
    const uint64_t hash = CrateHashBytes(bytes.data(), bytes.size(), static_cast<uint64_t>(type));
    std::vector<Stored>& candidates = stored_[hash];
    // The hash only narrows the search; type, size and bytes decide, so a collision cannot merge
    // different values.
    for (const Stored& s : candidates)
        if (s.type == type && s.size == bytes.size() &&
            std::memcmp(StoredBytes(s), bytes.data(), bytes.size()) == 0)
            return s.offset;
    std::string& tail = out_.Tail();
    CrateAlign(tail, alignment);
    // Taken after the padding and before the append, so it points at the first byte of the value.
    const uint64_t offset = out_.Offset();
    tail.append(bytes);
    size_t kept = 0;
    if (out_.IsStreaming()) {
        kept = kept_.size();
        kept_.append(bytes);
    }
    candidates.push_back({type, offset, bytes.size(), kept});
    return offset;
}

void CrateValueStore::Hash(ArrayKey& key) {
    if (key.hashed) return;
    key.hash = CrateHashBytes(key.data, key.size, static_cast<uint64_t>(key.type));
    key.hashed = true;
}

bool CrateValueStore::SameBytes(const ArrayEntry& e, const ArrayKey& key) {
    return e.type == key.type && e.size == key.size &&
           (e.data == key.data || std::memcmp(e.data, key.data, key.size) == 0);
}

uint64_t CrateValueStore::FindArray(ArrayKey& key) {
    if (auto it = arraysByData_.find(key.data); it != arraysByData_.end())
        for (const ArrayEntry& e : it->second)
            if (e.type == key.type && e.size == key.size) return e.rep;
    // No array of this type and size yet: the key stays unhashed. Returning 0 is unambiguous, as
    // an array's rep has its array flag set.
    const auto bucket = arraysBySize_.find({key.type, key.size});
    if (bucket == arraysBySize_.end()) return 0;
    SizeBucket& same = bucket->second;
    // With the limit at 2, the second distinct array of a size is compared with one entry and the
    // third with two. The fourth finds a count of 3, and the three earlier ones move to
    // arraysByHash_.
    if (same.count <= kDirectCompares) {
        for (const ArrayEntry& e : same.unhashed)
            if (SameBytes(e, key)) return e.rep;
        return 0;
    }
    // Enough arrays of this size to hash them all, each once.
    for (const ArrayEntry& e : same.unhashed) {
        ArrayKey earlier{e.type, e.data, e.size};
        Hash(earlier);
        arraysByHash_[earlier.hash].push_back(e);
    }
    same.unhashed.clear();
    Hash(key);
    if (auto it = arraysByHash_.find(key.hash); it != arraysByHash_.end())
        for (const ArrayEntry& e : it->second)
            if (SameBytes(e, key)) return e.rep;
    return 0;
}

void CrateValueStore::RememberArray(const ArrayKey& key, uint64_t rep) {
    const ArrayEntry entry{key.type, key.data, key.size, rep};
    SizeBucket& same = arraysBySize_[{key.type, key.size}];
    ++same.count;
    // FindArray hashes the key once the bucket is past its limit, so the entry lands where the
    // next lookup searches.
    if (key.hashed)
        arraysByHash_[key.hash].push_back(entry);
    else
        same.unhashed.push_back(entry);
    arraysByData_[key.data].push_back(entry);
}

}  // namespace usdcore

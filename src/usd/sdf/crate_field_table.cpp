/*
 * Interns fields and lists of field indexes in memory, then writes them out. Field supplies the
 * indexes that FieldSet's lists are made of; the write methods store what has been collected so
 * far, so they come after the last insertion.
 */
#include "usd/sdf/crate_field_table.h"

#include "usd/sdf/crate_bytes.h"
#include "usd/sdf/crate_compression.h"

namespace usdcore {
namespace {

constexpr uint32_t kEndOfSet = UINT32_MAX;

}  // namespace

size_t CrateFieldTable::ListHash::operator()(const std::vector<uint32_t>& list) const {
    uint64_t h = list.size();
    for (uint32_t v : list) h = (h ^ v) * 0x100000001B3ull;
    return static_cast<size_t>(h);
}

uint32_t CrateFieldTable::Field(uint32_t nameToken, uint64_t rep) {
    // The index is taken before the push, so it is the field's place in both names_ and reps_,
    // which must grow together.
    auto [it, added] =
        fieldIndex_.emplace(std::make_pair(nameToken, rep), static_cast<uint32_t>(names_.size()));
    if (added) {
        names_.push_back(nameToken);
        reps_.push_back(rep);
    }
    return it->second;
}

uint32_t CrateFieldTable::FieldSet(const std::vector<uint32_t>& fields) {
    auto [it, added] = setIndex_.emplace(fields, static_cast<uint32_t>(sets_.size()));
    if (added) {
        // If the first list is {4, 7}, it returns 0 and fills places 0 to 2 with its end mark; the
        // next new list returns 3.
        sets_.insert(sets_.end(), fields.begin(), fields.end());
        sets_.push_back(kEndOfSet);
    }
    return it->second;
}

bool CrateFieldTable::WriteFields(std::string& out) const {
    CrateAppendPod(out, static_cast<uint64_t>(names_.size()));
    if (!CrateAppendCompressedIntegers(out, names_.data(), names_.size())) return false;
    // The reps are plain 8-byte words under LZ4, without the integer coding.
    return CrateAppendSizedCompressedBlob(out, reinterpret_cast<const char*>(reps_.data()),
                                          reps_.size() * sizeof(uint64_t));
}

bool CrateFieldTable::WriteFieldSets(std::string& out) const {
    CrateAppendPod(out, static_cast<uint64_t>(sets_.size()));
    return CrateAppendCompressedIntegers(out, sets_.data(), sets_.size());
}

}  // namespace usdcore

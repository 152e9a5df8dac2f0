#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace usdcore {

// The FIELDS and FIELDSETS sections. Equal (name, value) fields are stored once, and so are
// equal field lists: specs with the same fields share one run.
class CrateFieldTable {
  public:
    uint32_t Field(uint32_t nameToken, uint64_t rep);
    // The FIELDSETS position where the run of `fields` starts.
    uint32_t FieldSet(const std::vector<uint32_t>& fields);

    bool WriteFields(std::string& out) const;
    bool WriteFieldSets(std::string& out) const;

  private:
    struct PairHash {
        size_t operator()(const std::pair<uint32_t, uint64_t>& p) const {
            return std::hash<uint64_t>()(p.second * 0x9E3779B97F4A7C15ull ^ p.first);
        }
    };
    struct ListHash {
        size_t operator()(const std::vector<uint32_t>& list) const;
    };

    std::vector<uint32_t> names_;
    std::vector<uint64_t> reps_;
    std::unordered_map<std::pair<uint32_t, uint64_t>, uint32_t, PairHash> fieldIndex_;
    std::vector<uint32_t> sets_;
    std::unordered_map<std::vector<uint32_t>, uint32_t, ListHash> setIndex_;
};

}  // namespace usdcore

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "usd/sdf/crate_token_table.h"
#include "usd/sdf/path.h"

namespace usdcore {

// The PATHS section: every path a spec or a value uses, with all its ancestors, stored as a
// tree of name tokens. Indexes are handed out in first-use order, ancestors first.
class CratePathTable {
  public:
    explicit CratePathTable(CrateTokenTable& tokens) : tokens_(tokens) {}

    // The empty path gets a slot of its own that no tree entry fills: readers leave such a
    // slot empty, whereas the root's slot would read as "/".
    uint32_t Index(const SdfPath& path);

    size_t size() const { return nodes_.size(); }
    bool Write(std::string& out) const;

  private:
    static constexpr uint32_t kNone = UINT32_MAX;
    struct Node {
        uint32_t parent = kNone;
        int32_t element = 0;    // token index, negated for a property name
        std::string_view name;  // a view of the interned name token
        uint8_t kind = 0;       // property, prim or variant selection
    };
    uint32_t Add(const SdfPath& path);

    CrateTokenTable& tokens_;
    std::vector<Node> nodes_;
    std::unordered_map<SdfPath, uint32_t> byPath_;
    uint32_t emptySlot_ = kNone;
    uint32_t rootSlot_ = kNone;
};

}  // namespace usdcore

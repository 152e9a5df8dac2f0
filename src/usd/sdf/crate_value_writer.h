#pragma once

#include <cstdint>
#include <string>

#include "usd/sdf/crate_compression.h"
#include "usd/sdf/crate_path_table.h"
#include "usd/sdf/crate_token_table.h"
#include "usd/sdf/crate_value_store.h"
#include "usd/vt/value.h"

namespace usdcore {

// Turns values into ValueReps: small values go inline in the rep, the rest is written to
// the file's value data first (once per distinct value) and the rep points at it.
class CrateValueWriter {
  public:
    CrateValueWriter(CrateOutput& out, CrateTokenTable& tokens, CratePathTable& paths)
        : tokens_(tokens), paths_(paths), store_(out) {}

    // The rep of field `key`'s value. A few fields are held in the core as generic values
    // but stored in types of their own (variant selections, permission). False with *error
    // for what the format cannot hold: an empty value, time samples nested in another
    // value, an out-of-range enum, text holding a NUL byte.
    bool Pack(const TfToken& key, const VtValue& value, uint64_t* rep, std::string* error);
    // The rep of a child list (primChildren, properties).
    bool Pack(const TfTokenVector& names, uint64_t* rep, std::string* error);

  private:
    class Packer;

    CrateTokenTable& tokens_;
    CratePathTable& paths_;
    CrateValueStore store_;
    CrateScratch scratch_;
};

}  // namespace usdcore

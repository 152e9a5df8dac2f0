#pragma once

#include <string>
#include <vector>

#include "usd/sdf/layer.h"

namespace usdcore {

struct CrateSpecEntry {
    SdfPath path;
    const SdfSpec* spec = nullptr;
    // An SdfSpec's child lists, keeping only names whose SdfSpec exists with the right kind, as
    // a text layer keeps them: nothing else is reachable in a layer.
    TfTokenVector primChildren;
    TfTokenVector properties;
    TfTokenVector variantSetChildren;
    TfTokenVector variantChildren;
};

// The specs a crate file stores, in the order it stores them: those reachable from the
// pseudo-root, prim-like specs parent first, then properties grouped by name, animated ones
// last so the bulky sample data sits together. False with *error without a pseudo-root.
bool CrateOrderSpecs(const SdfLayer& layer, std::vector<CrateSpecEntry>* specs, std::string* error);

}  // namespace usdcore

#pragma once

#include "usd/sdf/layer.h"

namespace usdcore {

// The prim entry at `primPath` in `rootLayer` or, when it has none, in the first of its
// sub-layers (strongest first, their own sub-layers depth first) that has one; null when
// none has. Sub-layers are the live layers of the process's layer registry found by their
// resolved identifiers; the core reads no files, so a sub-layer that is not open counts as
// holding no prims.
const SdfSpec* UsdFindPrimSpecInLayerStack(const SdfLayer& rootLayer, const SdfPath& primPath);

}  // namespace usdcore

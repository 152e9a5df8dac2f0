#pragma once

#include <string>
#include <vector>

#include "usd/sdf/types.h"
#include "usd/usd/list_position.h"
#include "usd/usd/prim.h"

namespace usdcore {

// The "references" list op of one prim. The core composes nothing, so a reference opens no
// layer and keeps none alive: a referenced file can still be made with CreateNew while the
// referencing stage lives (only layers that something holds block that).
class UsdReferences {
  public:
    explicit UsdReferences(const UsdPrim& prim) : prim_(prim) {}

    // Inserted by the same rule as relationship targets. An empty prim path means the
    // target layer's default prim; an empty asset path means this layer.
    bool AddReference(const SdfReference& reference,
                      UsdListPosition position = UsdListPositionBackOfPrependList);
    bool AddReference(const std::string& assetPath, const SdfPath& primPath,
                      const SdfLayerOffset& layerOffset = SdfLayerOffset(),
                      UsdListPosition position = UsdListPositionBackOfPrependList);
    bool AddReference(const std::string& assetPath,
                      const SdfLayerOffset& layerOffset = SdfLayerOffset(),
                      UsdListPosition position = UsdListPositionBackOfPrependList);
    bool AddInternalReference(const SdfPath& primPath,
                              const SdfLayerOffset& layerOffset = SdfLayerOffset(),
                              UsdListPosition position = UsdListPositionBackOfPrependList);
    // Removes every edit: the list op is left empty and not explicit, so it writes nothing.
    bool ClearReferences();
    // Makes the list explicit with exactly `items`.
    bool SetReferences(const std::vector<SdfReference>& items);

    const UsdPrim& GetPrim() const { return prim_; }
    explicit operator bool() const { return prim_.IsValid(); }

  private:
    UsdPrim prim_;
};

}  // namespace usdcore

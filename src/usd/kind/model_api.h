#pragma once

#include "usd/usd/schema_base.h"

namespace usdcore {

// The model kind of a prim, held in its "kind" metadata. Not applied: it fits any valid prim.
class UsdModelAPI : public UsdAPISchemaBase {
    USDCORE_API_SCHEMA(UsdModelAPI, UsdAPISchemaBase, "ModelAPI")

  public:
    // Overwrites any earlier kind; refused on the pseudo-root and on invalid prims.
    bool SetKind(const TfToken& kind) const;
    // False when no kind is authored.
    bool GetKind(TfToken* kind) const;
};

}  // namespace usdcore

/*
 * Reads and writes a prim's kind as metadata, with the prim checked before a write.
 */
#include "usd/kind/model_api.h"

#include "usd/sdf/field_keys.h"
#include "usd/tf/diagnostic.h"

namespace usdcore {

bool UsdModelAPI::SetKind(const TfToken& kind) const {
    const UsdPrim& prim = GetPrim();
    if (!prim.IsValid() || prim.IsPseudoRoot()) {
        TfCodingError("Cannot set a kind on <" + prim.GetPath().GetString() + ">");
        return false;
    }
    return prim.SetMetadata(SdfFieldKeys().kind, VtValue(kind));
}

bool UsdModelAPI::GetKind(TfToken* kind) const {
    // A null output gives false before the metadata is looked up.
    return kind && GetPrim().GetMetadata(SdfFieldKeys().kind, kind);
}

}  // namespace usdcore

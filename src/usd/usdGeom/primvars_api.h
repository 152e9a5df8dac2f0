#pragma once

#include <vector>

#include "usd/usd/schema_base.h"
#include "usd/usdGeom/primvar.h"

namespace usdcore {

// Creates and finds the primvars of any prim.
class UsdGeomPrimvarsAPI : public UsdAPISchemaBase {
    USDCORE_API_SCHEMA(UsdGeomPrimvarsAPI, UsdAPISchemaBase, "PrimvarsAPI")

  public:
    // The attribute "primvars:<name>" (the prefix is not doubled), not custom; an existing
    // attribute of that name is reused as it is. Interpolation is authored only when given
    // and the element size only when above 0. A name ending in ":indices" is refused.
    UsdGeomPrimvar CreatePrimvar(const TfToken& name, const SdfValueTypeName& typeName,
                                 const TfToken& interpolation = TfToken(),
                                 int elementSize = -1) const;
    // Invalid when the prim has no such primvar.
    UsdGeomPrimvar GetPrimvar(const TfToken& name) const;
    bool HasPrimvar(const TfToken& name) const { return GetPrimvar(name).IsDefined(); }
    // The primvars the prim has, authored or builtin, in property order.
    std::vector<UsdGeomPrimvar> GetPrimvars() const;
};

}  // namespace usdcore

#pragma once

#include "usd/usd/schema_base.h"
#include "usd/usdGeom/imageable.h"
#include "usd/vt/value.h"

namespace usdcore {

// A named set of a geometry's elements (faces), a child prim of the geometry. Subsets
// that share a family name form a family, such as the "materialBind" family that material
// bindings use.
class UsdGeomSubset : public UsdTyped {
    USDCORE_CONCRETE_SCHEMA(UsdGeomSubset, UsdTyped, "GeomSubset")
    USDCORE_SCHEMA_ATTRIBUTE(ElementType, "elementType")
    USDCORE_SCHEMA_ATTRIBUTE(Indices, "indices")
    USDCORE_SCHEMA_ATTRIBUTE(FamilyName, "familyName")

  public:
    // Defines (or reuses) the child `subsetName` of the geometry and always sets its element
    // type, indices and family name, fallback-equal values and the empty family name
    // included. The family type is authored on the geometry only when both the family
    // name and the family type are given.
    static UsdGeomSubset CreateGeomSubset(const UsdGeomImageable& geom, const TfToken& subsetName,
                                          const TfToken& elementType, const VtIntArray& indices,
                                          const TfToken& familyName = TfToken(),
                                          const TfToken& familyType = TfToken());

    // `uniform token subsetFamily:<familyName>:familyType` on the geometry.
    static bool SetFamilyType(const UsdGeomImageable& geom, const TfToken& familyName,
                              const TfToken& familyType);
    // The authored family type, else "unrestricted".
    static TfToken GetFamilyType(const UsdGeomImageable& geom, const TfToken& familyName);
};

}  // namespace usdcore

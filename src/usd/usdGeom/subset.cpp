/*
 * Makes the child prims that name sets of a geometry's elements, and keeps the family type, which
 * is stored on the geometry instead of on a subset. CreateGeomSubset checks the geometry and the
 * path, defines the prim, fills in its attributes and then hands over to SetFamilyType.
 * SetFamilyType and GetFamilyType build the attribute name through the same helper, so what one
 * writes the other finds.
 */
#include "usd/usdGeom/subset.h"

#include "usd/tf/diagnostic.h"
#include "usd/usd/stage.h"
#include "usd/usdGeom/tokens.h"

namespace usdcore {
namespace {

// The family "materialBind" gives "subsetFamily:materialBind:familyType".
TfToken FamilyTypeAttrName(const TfToken& familyName) {
    return TfToken("subsetFamily:" + familyName.GetString() + ":familyType");
}

}  // namespace

UsdGeomSubset UsdGeomSubset::CreateGeomSubset(const UsdGeomImageable& geom,
                                              const TfToken& subsetName, const TfToken& elementType,
                                              const VtIntArray& indices, const TfToken& familyName,
                                              const TfToken& familyType) {
    const UsdPrim& geomPrim = geom.GetPrim();
    if (!geomPrim.IsValid()) {
        TfCodingError("Cannot create a subset on an invalid geometry");
        return UsdGeomSubset();
    }
    const SdfPath subsetPath = geomPrim.GetPath().AppendChild(subsetName);
    if (subsetPath.IsEmpty()) {
        TfCodingError("'" + subsetName.GetString() + "' is not a valid subset name");
        return UsdGeomSubset();
    }
    const UsdGeomSubset subset = Define(geomPrim.GetStage(), subsetPath);
    if (!subset) return subset;
    subset.CreateElementTypeAttr().Set(elementType);
    subset.CreateIndicesAttr().Set(indices);
    subset.CreateFamilyNameAttr().Set(familyName);
    // The whole family shares one type, so this replaces the type given with earlier subsets of
    // the same family name.
    if (!familyName.IsEmpty() && !familyType.IsEmpty()) {
        SetFamilyType(geom, familyName, familyType);
    }
    return subset;
}

bool UsdGeomSubset::SetFamilyType(const UsdGeomImageable& geom, const TfToken& familyName,
                                  const TfToken& familyType) {
    const UsdAttribute attribute = geom.GetPrim().CreateAttribute(
        FamilyTypeAttrName(familyName), SdfValueTypeNames->Token, false, SdfVariability::Uniform);
    return attribute && attribute.Set(familyType);
}

TfToken UsdGeomSubset::GetFamilyType(const UsdGeomImageable& geom, const TfToken& familyName) {
    TfToken familyType;
    const UsdAttribute attribute = geom.GetPrim().GetAttribute(FamilyTypeAttrName(familyName));
    // An attribute that exists but yields no token falls through to "unrestricted" as well.
    if (attribute && attribute.Get(&familyType)) return familyType;
    return UsdGeomTokens->unrestricted;
}

}  // namespace usdcore

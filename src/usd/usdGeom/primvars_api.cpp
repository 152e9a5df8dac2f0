/*
 * Creates, finds and lists the primvars of the schema's prim. Names go through MakeNamespaced and
 * then IsValidPrimvarName, so "st" and "primvars:st" mean the same primvar. Failure comes back as
 * an undefined primvar, to be tested before use.
 */
#include "usd/usdGeom/primvars_api.h"

#include "usd/tf/diagnostic.h"

namespace usdcore {

UsdGeomPrimvar UsdGeomPrimvarsAPI::CreatePrimvar(const TfToken& name,
                                                 const SdfValueTypeName& typeName,
                                                 const TfToken& interpolation,
                                                 int elementSize) const {
    const TfToken attrName = UsdGeomPrimvar::MakeNamespaced(name);
    if (!UsdGeomPrimvar::IsValidPrimvarName(attrName)) {
        TfCodingError("'" + attrName.GetString() + "' is not a valid primvar name");
        return UsdGeomPrimvar();
    }
    const UsdAttribute attribute = GetPrim().CreateAttribute(attrName, typeName, false);
    if (!attribute) return UsdGeomPrimvar();
    const UsdGeomPrimvar primvar(attribute);
    // An empty interpolation, or an element size of zero or less, means "leave unauthored". The
    // setter results are ignored, so a refused interpolation still returns the created primvar.
    if (!interpolation.IsEmpty()) primvar.SetInterpolation(interpolation);
    if (elementSize > 0) primvar.SetElementSize(elementSize);
    return primvar;
}

UsdGeomPrimvar UsdGeomPrimvarsAPI::GetPrimvar(const TfToken& name) const {
    const TfToken attrName = UsdGeomPrimvar::MakeNamespaced(name);
    // Unlike CreatePrimvar, a lookup with a bad name is no error.
    if (!UsdGeomPrimvar::IsValidPrimvarName(attrName)) return UsdGeomPrimvar();
    return UsdGeomPrimvar(GetPrim().GetAttribute(attrName));
}

std::vector<UsdGeomPrimvar> UsdGeomPrimvarsAPI::GetPrimvars() const {
    std::vector<UsdGeomPrimvar> primvars;
    for (const UsdAttribute& attribute : GetPrim().GetAttributes()) {
        // The filter also drops the ":indices" attributes, so an indexed primvar is listed once.
        if (UsdGeomPrimvar::IsPrimvar(attribute)) primvars.emplace_back(attribute);
    }
    return primvars;
}

}  // namespace usdcore

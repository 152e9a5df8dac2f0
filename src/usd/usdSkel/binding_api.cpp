/*
 * Creates and fetches the joint index and joint weight primvars of a skinned prim. Both create
 * methods go through one helper and differ only in name and array type, integers for indices and
 * floats for weights.
 */
#include "usd/usdSkel/binding_api.h"

#include "usd/usdGeom/primvars_api.h"
#include "usd/usdGeom/tokens.h"
#include "usd/usdSkel/tokens.h"

namespace usdcore {
namespace {

// With "vertex" interpolation and an element size of 4, a mesh of 100 points needs 400 entries in
// each array; with "constant", one set of influences serves all points.
UsdGeomPrimvar CreateJointPrimvar(const UsdPrim& prim, const TfToken& name,
                                  const SdfValueTypeName& typeName, bool constant,
                                  int elementSize) {
    const TfToken& interpolation = constant ? UsdGeomTokens->constant : UsdGeomTokens->vertex;
    return UsdGeomPrimvarsAPI(prim).CreatePrimvar(name, typeName, interpolation, elementSize);
}

}  // namespace

UsdGeomPrimvar UsdSkelBindingAPI::CreateJointIndicesPrimvar(bool constant, int elementSize) const {
    return CreateJointPrimvar(GetPrim(), UsdSkelTokens->primvarsSkelJointIndices,
                              SdfValueTypeNames->IntArray, constant, elementSize);
}

UsdGeomPrimvar UsdSkelBindingAPI::CreateJointWeightsPrimvar(bool constant, int elementSize) const {
    return CreateJointPrimvar(GetPrim(), UsdSkelTokens->primvarsSkelJointWeights,
                              SdfValueTypeNames->FloatArray, constant, elementSize);
}

// Wraps the schema attribute, whose name matches the token used by the create method above.
UsdGeomPrimvar UsdSkelBindingAPI::GetJointIndicesPrimvar() const {
    return UsdGeomPrimvar(GetJointIndicesAttr());
}

UsdGeomPrimvar UsdSkelBindingAPI::GetJointWeightsPrimvar() const {
    return UsdGeomPrimvar(GetJointWeightsAttr());
}

}  // namespace usdcore

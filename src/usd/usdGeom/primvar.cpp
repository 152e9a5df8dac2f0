/*
 * Implements a primvar as a view on one attribute. It keeps no state of its own: interpolation and
 * element size are metadata on that attribute, and indices live in a sibling attribute on the same
 * prim. IsValidPrimvarName decides what counts as a primvar, and IsDefined and the index methods
 * rest on it. The setters can be const because they change the scene, not the view.
 */
#include "usd/usdGeom/primvar.h"

#include <string_view>

#include "usd/tf/diagnostic.h"
#include "usd/usd/prim.h"
#include "usd/usdGeom/tokens.h"

namespace usdcore {
namespace {

constexpr std::string_view kIndicesSuffix = ":indices";

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr clamps the length, so a text shorter than the prefix simply compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first: the subtraction is unsigned, and for a shorter text it would
    // wrap round and make substr throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

const TfToken& UsdGeomPrimvar::NamespacePrefix() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised, and callers can keep the reference.
    static const TfToken prefix("primvars:");
    return prefix;
}

bool UsdGeomPrimvar::IsValidPrimvarName(const TfToken& name) {
    const std::string_view text = name.GetString();
    // "primvars:st" passes. The bare prefix fails because a name must follow it, and
    // "primvars:st:indices" fails so that an index array is not taken for a primvar of its own.
    return StartsWith(text, NamespacePrefix().GetString()) &&
           text.size() > NamespacePrefix().GetString().size() && !EndsWith(text, kIndicesSuffix);
}

bool UsdGeomPrimvar::IsPrimvar(const UsdAttribute& attribute) {
    return attribute.IsValid() && IsValidPrimvarName(attribute.GetName());
}

bool UsdGeomPrimvar::IsValidInterpolation(const TfToken& interpolation) {
    return interpolation == UsdGeomTokens->constant || interpolation == UsdGeomTokens->uniform ||
           interpolation == UsdGeomTokens->varying || interpolation == UsdGeomTokens->vertex ||
           interpolation == UsdGeomTokens->faceVarying;
}

TfToken UsdGeomPrimvar::MakeNamespaced(const TfToken& name) {
    // Makes the call repeatable: "st" becomes "primvars:st", which then stays as it is. The result
    // is not validated here.
    if (StartsWith(name.GetString(), NamespacePrefix().GetString())) return name;
    return TfToken(NamespacePrefix().GetString() + name.GetString());
}

TfToken UsdGeomPrimvar::GetPrimvarName() const {
    const std::string& name = GetName().GetString();
    // Without the prefix there is no primvar name, and an empty token says so. Only the first
    // prefix is cut, so "primvars:skel:jointIndices" gives "skel:jointIndices".
    if (!StartsWith(name, NamespacePrefix().GetString())) return TfToken();
    return TfToken(name.substr(NamespacePrefix().GetString().size()));
}

TfToken UsdGeomPrimvar::GetInterpolation() const {
    TfToken interpolation;
    // An authored token is returned unchecked, so a layer written elsewhere can yield a value that
    // SetInterpolation would refuse.
    if (attribute_.GetMetadata(UsdGeomTokens->interpolation, &interpolation)) return interpolation;
    return UsdGeomTokens->constant;
}

bool UsdGeomPrimvar::SetInterpolation(const TfToken& interpolation) const {
    if (!IsValidInterpolation(interpolation)) {
        TfCodingError("Invalid interpolation '" + interpolation.GetString() + "' for primvar <" +
                      attribute_.GetPath().GetString() + ">");
        return false;
    }
    return attribute_.SetMetadata(UsdGeomTokens->interpolation, VtValue(interpolation));
}

bool UsdGeomPrimvar::HasAuthoredInterpolation() const {
    return attribute_.HasAuthoredMetadata(UsdGeomTokens->interpolation);
}

int UsdGeomPrimvar::GetElementSize() const {
    int elementSize = 1;
    if (attribute_.GetMetadata(UsdGeomTokens->elementSize, &elementSize)) return elementSize;
    // Returns a literal 1 instead of the variable, so the default holds whatever a failed read
    // left in it.
    return 1;
}

bool UsdGeomPrimvar::SetElementSize(int elementSize) const {
    if (elementSize < 1) {
        TfCodingError("Element size " + std::to_string(elementSize) + " for primvar <" +
                      attribute_.GetPath().GetString() + "> is below 1");
        return false;
    }
    return attribute_.SetMetadata(UsdGeomTokens->elementSize, VtValue(elementSize));
}

bool UsdGeomPrimvar::HasAuthoredElementSize() const {
    return attribute_.HasAuthoredMetadata(UsdGeomTokens->elementSize);
}

// Appends to the full name: "primvars:st" gives "primvars:st:indices", which IsValidPrimvarName
// rejects by its suffix.
TfToken UsdGeomPrimvar::IndicesAttrName() const {
    return TfToken(GetName().GetString() + std::string(kIndicesSuffix));
}

UsdAttribute UsdGeomPrimvar::GetIndicesAttr() const {
    // Checked before the prim is asked, so an undefined primvar gives an invalid attribute without
    // an error.
    if (!IsDefined()) return UsdAttribute();
    return attribute_.GetPrim().GetAttribute(IndicesAttrName());
}

UsdAttribute UsdGeomPrimvar::CreateIndicesAttr() const {
    if (!IsDefined()) return UsdAttribute();
    // Varying, so that indices can be authored per time, as the time argument of SetIndices
    // allows.
    return attribute_.GetPrim().CreateAttribute(IndicesAttrName(), SdfValueTypeNames->IntArray,
                                                false, SdfVariability::Varying);
}

bool UsdGeomPrimvar::SetIndices(const VtIntArray& indices, UsdTimeCode time) const {
    if (!IsDefined()) {
        TfCodingError("Cannot set indices on an invalid primvar");
        return false;
    }
    // Comes before the attribute is created, so a refused call leaves no stray indices attribute
    // behind.
    if (!GetTypeName().IsArray()) {
        TfCodingError("Primvar <" + attribute_.GetPath().GetString() +
                      "> is not array-valued and takes no indices");
        return false;
    }
    const UsdAttribute indicesAttr = CreateIndicesAttr();
    return indicesAttr && indicesAttr.Set(VtValue(indices), time);
}

bool UsdGeomPrimvar::GetIndices(VtIntArray* indices, UsdTimeCode time) const {
    // An undefined primvar or a missing indices attribute gives false and leaves the output array
    // untouched.
    const UsdAttribute indicesAttr = GetIndicesAttr();
    return indicesAttr && indicesAttr.Get(indices, time);
}

bool UsdGeomPrimvar::IsIndexed() const {
    const UsdAttribute indicesAttr = GetIndicesAttr();
    // Existence is not enough: an indices attribute without an authored value leaves the primvar
    // unindexed.
    return indicesAttr && indicesAttr.HasAuthoredValue();
}

}  // namespace usdcore

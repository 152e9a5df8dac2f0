/*
 * Reads and writes the attributes by which a shader prim names its implementation. The setters
 * first author the implementation source and then the "info:" attribute it selects, and they
 * report success only if both steps worked. The id getter consults the implementation source
 * before it reads, while the source asset getters go straight to their attribute. Both source
 * asset pairs build their names through one helper, so a setter and its getter agree on the name
 * for the same source type.
 */
#include "usd/usdShade/shader.h"

#include "usd/usdShade/tokens.h"

namespace usdcore {
namespace {

// "info:sourceAsset", or "info:<sourceType>:sourceAsset" with an optional trailing part.
TfToken SourceAssetAttrName(const TfToken& sourceType, const char* suffix = "") {
    // Source type "mdl" with suffix ":subIdentifier" gives "info:mdl:sourceAsset:subIdentifier";
    // an empty type adds no segment, so the name has no double colon.
    std::string name = "info:";
    if (!sourceType.IsEmpty()) name += sourceType.GetString() + ":";
    name += "sourceAsset";
    name += suffix;
    return TfToken(name);
}

UsdAttribute CreateUniformInfoAttr(const UsdPrim& prim, const TfToken& name,
                                   const SdfValueTypeName& typeName) {
    return prim.CreateAttribute(name, typeName, false, SdfVariability::Uniform);
}

}  // namespace

bool UsdShadeShader::SetShaderId(const TfToken& id) const {
    const bool sourceSet = static_cast<bool>(
        CreateImplementationSourceAttr(VtValue(UsdShadeTokens->id), /*writeSparsely=*/true));
    // The && stops here when the source attribute could not be created, so no id is authored
    // without it.
    return sourceSet && GetPrim()
                            .CreateAttribute(IdAttrName(), SdfValueTypeNames->Token, false,
                                             SdfVariability::Uniform)
                            .Set(id);
}

bool UsdShadeShader::GetShaderId(TfToken* id) const {
    // With any other source, a stored "info:id" is ignored and *id is left untouched.
    if (GetImplementationSource() != UsdShadeTokens->id) return false;
    return GetIdAttr().Get(id);
}

TfToken UsdShadeShader::GetImplementationSource() const {
    TfToken source;
    GetImplementationSourceAttr().Get(&source);
    return source;
}

bool UsdShadeShader::SetSourceAsset(const SdfAssetPath& sourceAsset,
                                    const TfToken& sourceType) const {
    const bool sourceSet =
        static_cast<bool>(CreateImplementationSourceAttr(VtValue(UsdShadeTokens->sourceAsset)));
    UsdAttribute attribute =
        CreateUniformInfoAttr(GetPrim(), SourceAssetAttrName(sourceType), SdfValueTypeNames->Asset);
    // Set comes first in the && so the asset is written even when sourceSet is false; the result
    // still reports that failure.
    return attribute.Set(sourceAsset) && sourceSet;
}

// Does not look at the implementation source, so an authored asset can be read even while the
// source is "id".
bool UsdShadeShader::GetSourceAsset(SdfAssetPath* sourceAsset, const TfToken& sourceType) const {
    return GetPrim().GetAttribute(SourceAssetAttrName(sourceType)).Get(sourceAsset);
}

bool UsdShadeShader::SetSourceAssetSubIdentifier(const TfToken& subIdentifier,
                                                 const TfToken& sourceType) const {
    const bool sourceSet =
        static_cast<bool>(CreateImplementationSourceAttr(VtValue(UsdShadeTokens->sourceAsset)));
    UsdAttribute attribute = CreateUniformInfoAttr(
        GetPrim(), SourceAssetAttrName(sourceType, ":subIdentifier"), SdfValueTypeNames->Token);
    return attribute.Set(subIdentifier) && sourceSet;
}

bool UsdShadeShader::GetSourceAssetSubIdentifier(TfToken* subIdentifier,
                                                 const TfToken& sourceType) const {
    return GetPrim()
        .GetAttribute(SourceAssetAttrName(sourceType, ":subIdentifier"))
        .Get(subIdentifier);
}

}  // namespace usdcore

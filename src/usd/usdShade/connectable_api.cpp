/*
 * Creates, finds, lists and connects the "inputs:" and "outputs:" attributes of a prim. The create
 * and get methods turn a base name into a full attribute name with UsdShadeUtils and wrap the
 * resulting attribute as an input or output. Both ConnectToSource overloads meet in the one taking
 * a source prim and a base name, which validates its arguments, makes sure the source attribute
 * exists and then writes the sink's connection.
 */
#include "usd/usdShade/connectable_api.h"

#include "usd/tf/diagnostic.h"
#include "usd/usd/stage.h"

namespace usdcore {
namespace {

UsdAttribute CreateShadingAttribute(const UsdPrim& prim, const TfToken& fullName,
                                    const SdfValueTypeName& typeName) {
    // The lookup comes first so that typeName matters only for a new attribute: asking for a float
    // where a color attribute exists returns the color attribute.
    if (UsdAttribute existing = prim.GetAttribute(fullName)) return existing;
    return prim.CreateAttribute(fullName, typeName, false, SdfVariability::Varying);
}

// Keeps the attributes whose name parses to the given type, in the order GetAttributes returns
// them. Property and type must agree, because the UsdShadeInput and UsdShadeOutput constructors
// check the namespace again and would turn a mismatch into an invalid element.
template <class Property>
std::vector<Property> CollectShadingAttributes(const UsdPrim& prim, UsdShadeAttributeType type) {
    std::vector<Property> found;
    for (const UsdAttribute& attribute : prim.GetAttributes())
        if (UsdShadeUtils::GetBaseNameAndType(attribute.GetName()).second == type)
            found.emplace_back(attribute);
    return found;
}

}  // namespace

UsdShadeInput UsdShadeConnectableAPI::CreateInput(const TfToken& name,
                                                  const SdfValueTypeName& typeName) const {
    return UsdShadeInput(CreateShadingAttribute(
        GetPrim(), UsdShadeUtils::GetFullName(name, UsdShadeAttributeType::Input), typeName));
}

UsdShadeInput UsdShadeConnectableAPI::GetInput(const TfToken& name) const {
    return UsdShadeInput(
        GetPrim().GetAttribute(UsdShadeUtils::GetFullName(name, UsdShadeAttributeType::Input)));
}

std::vector<UsdShadeInput> UsdShadeConnectableAPI::GetInputs() const {
    return CollectShadingAttributes<UsdShadeInput>(GetPrim(), UsdShadeAttributeType::Input);
}

UsdShadeOutput UsdShadeConnectableAPI::CreateOutput(const TfToken& name,
                                                    const SdfValueTypeName& typeName) const {
    return UsdShadeOutput(CreateShadingAttribute(
        GetPrim(), UsdShadeUtils::GetFullName(name, UsdShadeAttributeType::Output), typeName));
}

UsdShadeOutput UsdShadeConnectableAPI::GetOutput(const TfToken& name) const {
    return UsdShadeOutput(
        GetPrim().GetAttribute(UsdShadeUtils::GetFullName(name, UsdShadeAttributeType::Output)));
}

std::vector<UsdShadeOutput> UsdShadeConnectableAPI::GetOutputs() const {
    return CollectShadingAttributes<UsdShadeOutput>(GetPrim(), UsdShadeAttributeType::Output);
}

// The arguments are checked before anything is authored, so a rejected call leaves both prims
// unchanged. The source prim is tested first; when the sink is invalid as well, the error reported
// is the one about the source.
bool UsdShadeConnectableAPI::ConnectToSource(const UsdAttribute& sink,
                                             const UsdShadeConnectableAPI& source,
                                             const TfToken& sourceName,
                                             UsdShadeAttributeType sourceType,
                                             SdfValueTypeName typeName) {
    const UsdPrim& sourcePrim = source.GetPrim();
    if (!sourcePrim.IsValid()) {
        TfCodingError("Failed connecting shading attribute <" + sink.GetPath().GetString() +
                      ">: the source prim <" + sourcePrim.GetPath().GetString() + "> is invalid");
        return false;
    }
    if (!sink.IsValid()) {
        TfCodingError("Cannot connect an invalid shading attribute");
        return false;
    }
    // The path overload passes on whatever type the property name yields, so this test has to come
    // before a full name is built from it.
    if (sourceType == UsdShadeAttributeType::Invalid) {
        TfCodingError("Cannot connect <" + sink.GetPath().GetString() +
                      "> to a source of invalid type");
        return false;
    }
    const TfToken sourceAttrName = UsdShadeUtils::GetFullName(sourceName, sourceType);
    UsdAttribute sourceAttr = sourcePrim.GetAttribute(sourceAttrName);
    // With a color3f sink, sourceName "rgb" and no typeName, a missing "outputs:rgb" is created as
    // color3f. It has to exist before its path is taken for the connection below.
    if (!sourceAttr) {
        sourceAttr =
            sourcePrim.CreateAttribute(sourceAttrName, typeName ? typeName : sink.GetTypeName(),
                                       false, SdfVariability::Varying);
        // Returns before the sink is edited, so its earlier connection survives a failed creation.
        if (!sourceAttr) return false;
    }
    return sink.SetConnections({sourceAttr.GetPath()});
}

bool UsdShadeConnectableAPI::ConnectToSource(const UsdAttribute& sink, const SdfPath& sourcePath,
                                             SdfValueTypeName typeName) {
    // A prim path such as "/M/T" names no attribute and is refused here; "/M/T.outputs:rgb"
    // passes.
    if (!sourcePath.IsPropertyPath()) {
        TfCodingError("Cannot connect <" + sink.GetPath().GetString() + "> to <" +
                      sourcePath.GetString() + ">: not a property path");
        return false;
    }
    // The source is looked up on the sink's own stage, so a connection made by path stays within
    // one stage.
    UsdStageRefPtr stage = sink.GetStage();
    if (!stage) {
        TfCodingError("Cannot connect an invalid shading attribute");
        return false;
    }
    // For "/M/T.outputs:rgb" this gives the base name "rgb" and the type Output, while the prim
    // path is "/M/T". The overload above joins name and type again, and its first check handles an
    // invalid prim.
    auto [baseName, type] = UsdShadeUtils::GetBaseNameAndType(sourcePath.GetNameToken());
    UsdShadeConnectableAPI source(stage->GetPrimAtPath(sourcePath.GetPrimPath()));
    return ConnectToSource(sink, source, baseName, type, typeName);
}

bool UsdShadeConnectableAPI::HasConnectedSource(const UsdAttribute& sink) {
    SdfPathVector sources;
    // An empty connection list counts as not connected. Whether the listed source exists is not
    // looked at.
    return sink.GetConnections(&sources) && !sources.empty();
}

}  // namespace usdcore

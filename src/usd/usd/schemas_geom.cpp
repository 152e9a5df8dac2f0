/*
 * Supplies the geometry schemas as plain data: each entry gives a name, a base, a kind and the
 * properties that the schema itself adds. The registry joins these entries with the other domains'
 * and copies inherited properties down. Entries may stand in any order, since the registry indexes
 * them all by name before it builds any.
 */
#include "usd/gf/vec.h"
#include "usd/usd/schema_tables.h"

namespace usdcore {

// Only added properties are listed here. Mesh has 12 rows but ends up with 25 properties: 3 from
// Imageable, 1 from Xformable, 1 from Boundable, 4 from Gprim and 4 from PointBased come first. A
// fallback must have the exact C++ type of its attribute, because CreateSchemaAttr compares type
// as well as value; hence 0.0f for the float fStop but 0.0 for the double shutter:open. A row that
// stops after the type is varying and has no fallback.
std::vector<UsdSchemaTable> UsdGeomSchemaTables() {
    using K = UsdSchemaTable::Kind;
    // Gives familyName a fallback that holds an empty token. That differs from no fallback, just
    // as the empty arrays of holeIndices differ from the missing fallback of points.
    const TfToken none;
    return {
        {"Typed", "", K::Abstract, {}},
        {"Imageable",
         "Typed",
         K::Abstract,
         {
             {"visibility", "token", kVarying, TfToken("inherited")},
             {"purpose", "token", kUniform, TfToken("default")},
             {"proxyPrim", kRelationship},
         }},
        {"Xformable", "Imageable", K::Abstract, {{"xformOpOrder", "token[]", kUniform}}},
        {"Scope", "Imageable", K::Concrete, {}},
        {"Xform", "Xformable", K::Concrete, {}},
        {"Boundable", "Xformable", K::Abstract, {{"extent", "float3[]"}}},
        {"Gprim",
         "Boundable",
         K::Abstract,
         {
             {"primvars:displayColor", "color3f[]"},
             {"primvars:displayOpacity", "float[]"},
             {"doubleSided", "bool", kUniform, false},
             {"orientation", "token", kUniform, TfToken("rightHanded")},
         }},
        {"PointBased",
         "Gprim",
         K::Abstract,
         {
             {"points", "point3f[]"},
             {"velocities", "vector3f[]"},
             {"accelerations", "vector3f[]"},
             {"normals", "normal3f[]"},
         }},
        {"Mesh",
         "PointBased",
         K::Concrete,
         {
             {"faceVertexIndices", "int[]"},
             {"faceVertexCounts", "int[]"},
             {"subdivisionScheme", "token", kUniform, TfToken("catmullClark")},
             {"interpolateBoundary", "token", kVarying, TfToken("edgeAndCorner")},
             {"faceVaryingLinearInterpolation", "token", kVarying, TfToken("cornersPlus1")},
             {"triangleSubdivisionRule", "token", kVarying, TfToken("catmullClark")},
             {"holeIndices", "int[]", kVarying, VtIntArray()},
             {"cornerIndices", "int[]", kVarying, VtIntArray()},
             {"cornerSharpnesses", "float[]", kVarying, VtFloatArray()},
             {"creaseIndices", "int[]", kVarying, VtIntArray()},
             {"creaseLengths", "int[]", kVarying, VtIntArray()},
             {"creaseSharpnesses", "float[]", kVarying, VtFloatArray()},
         }},
        {"Camera",
         "Xformable",
         K::Concrete,
         {
             {"projection", "token", kVarying, TfToken("perspective")},
             {"horizontalAperture", "float", kVarying, 20.955f},
             {"verticalAperture", "float", kVarying, 15.2908f},
             {"horizontalApertureOffset", "float", kVarying, 0.0f},
             {"verticalApertureOffset", "float", kVarying, 0.0f},
             {"focalLength", "float", kVarying, 50.0f},
             {"clippingRange", "float2", kVarying, GfVec2f(1.0f, 1000000.0f)},
             {"clippingPlanes", "float4[]", kVarying, VtVec4fArray()},
             {"fStop", "float", kVarying, 0.0f},
             {"focusDistance", "float", kVarying, 0.0f},
             {"stereoRole", "token", kUniform, TfToken("mono")},
             {"shutter:open", "double", kVarying, 0.0},
             {"shutter:close", "double", kVarying, 0.0},
         }},
        {"GeomSubset",
         "Typed",
         K::Concrete,
         {
             {"elementType", "token", kUniform, TfToken("face")},
             {"indices", "int[]", kVarying, VtIntArray()},
             {"familyName", "token", kUniform, none},
         }},
    };
}

}  // namespace usdcore

/*
 * Supplies the light schemas as data in the same form as the other domain tables. Light extends
 * Xformable, which is not in this table, so the registry has to merge the domains before it
 * resolves bases. The concrete lights add their own shape properties to Light's, while ShapingAPI
 * stands outside the type hierarchy and is applied to a prim.
 */
#include "usd/gf/vec.h"
#include "usd/usd/schema_tables.h"

namespace usdcore {

// The light schemas as their attributes were named before the "inputs:" prefix came in.
std::vector<UsdSchemaTable> UsdLuxSchemaTables() {
    using K = UsdSchemaTable::Kind;
    // A GfVec3f, so that the fallback's type matches a color3f value.
    const GfVec3f white(1.0f, 1.0f, 1.0f);
    // SphereLight ends up with 15 properties: 4 through Xformable, 9 from Light and 2 of its own.
    // DistantLight has two rows but gains only one property, 14 in all, because its intensity of
    // 50000 replaces the inherited 1. Light declares no radius, so the sphere, cylinder and disk
    // lights each carry their own row for it.
    return {
        {"Light",
         "Xformable",
         K::Abstract,
         {
             {"intensity", "float", kVarying, 1.0f},
             {"exposure", "float", kVarying, 0.0f},
             {"diffuse", "float", kVarying, 1.0f},
             {"specular", "float", kVarying, 1.0f},
             {"normalize", "bool", kVarying, false},
             {"color", "color3f", kVarying, white},
             {"enableColorTemperature", "bool", kVarying, false},
             {"colorTemperature", "float", kVarying, 6500.0f},
             {"filters", kRelationship},
         }},
        {"DistantLight",
         "Light",
         K::Concrete,
         {
             {"angle", "float", kVarying, 0.53f},
             {"intensity", "float", kVarying, 50000.0f},
         }},
        {"SphereLight",
         "Light",
         K::Concrete,
         {
             {"radius", "float", kVarying, 0.5f},
             {"treatAsPoint", "bool", kVarying, false},
         }},
        {"CylinderLight",
         "Light",
         K::Concrete,
         {
             {"length", "float", kVarying, 1.0f},
             {"radius", "float", kVarying, 0.5f},
             {"treatAsLine", "bool", kVarying, false},
         }},
        {"RectLight",
         "Light",
         K::Concrete,
         {
             {"width", "float", kVarying, 1.0f},
             {"height", "float", kVarying, 1.0f},
             {"texture:file", "asset"},
         }},
        {"DiskLight", "Light", K::Concrete, {{"radius", "float", kVarying, 0.5f}}},
        {"DomeLight",
         "Light",
         K::Concrete,
         {
             {"texture:file", "asset"},
             {"texture:format", "token", kVarying, TfToken("automatic")},
             {"portals", kRelationship},
         }},
        {"ShapingAPI",
         "",
         K::AppliedAPI,
         {
             {"shaping:focus", "float", kVarying, 0.0f},
             {"shaping:focusTint", "color3f", kVarying, GfVec3f(0.0f, 0.0f, 0.0f)},
             {"shaping:cone:angle", "float", kVarying, 90.0f},
             {"shaping:cone:softness", "float", kVarying, 0.0f},
             {"shaping:ies:file", "asset"},
             {"shaping:ies:angleScale", "float", kVarying, 0.0f},
             {"shaping:ies:normalize", "bool", kVarying, false},
         }},
    };
}

}  // namespace usdcore

/*
 * Checks the light schemas against a stage: which attribute name and type each creator authors,
 * and when a sparse write is left out. Each light is defined on its own prim, and the shaping API
 * is wrapped around the sphere's prim. The prim's own type decides the fallback value, whichever
 * schema class makes the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usd/usdLux/cylinder_light.h"
#include "usd/usdLux/disk_light.h"
#include "usd/usdLux/distant_light.h"
#include "usd/usdLux/dome_light.h"
#include "usd/usdLux/rect_light.h"
#include "usd/usdLux/shaping_api.h"
#include "usd/usdLux/sphere_light.h"
#include "usd/usdLux/tokens.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

// Takes the stage member used in each test from StageTest; the subclass gives these tests their
// own suite name.
class LuxSchemaTest : public StageTest {};

// The generation whose light attributes have no "inputs:" prefix.
TEST_F(LuxSchemaTest, AttributesCarryTheirPlainNamesAndTypes) {
    const UsdLuxSphereLight sphere = UsdLuxSphereLight::Define(stage, SdfPath("/Sphere"));
    const UsdLuxCylinderLight cylinder = UsdLuxCylinderLight::Define(stage, SdfPath("/Cylinder"));
    const UsdLuxRectLight rect = UsdLuxRectLight::Define(stage, SdfPath("/Rect"));
    const UsdLuxDiskLight disk = UsdLuxDiskLight::Define(stage, SdfPath("/Disk"));
    const UsdLuxDistantLight distant = UsdLuxDistantLight::Define(stage, SdfPath("/Distant"));
    const UsdLuxDomeLight dome = UsdLuxDomeLight::Define(stage, SdfPath("/Dome"));
    // Wrapping the prim does not apply the API, so this object still tests false at the end, yet
    // its creators work.
    const UsdLuxShapingAPI shaping(sphere.GetPrim());
    struct Case {
        UsdAttribute attribute;
        const char* path;
        const char* typeName;
    };
    // Building this table does the authoring, since each initialiser calls a creator with a value.
    // The loop afterwards reads the results.
    const Case cases[] = {
        {sphere.CreateIntensityAttr(VtValue(2.0f)), "/Sphere.intensity", "float"},
        {sphere.CreateColorAttr(VtValue(GfVec3f(1, 0, 0))), "/Sphere.color", "color3f"},
        {sphere.CreateRadiusAttr(VtValue(3.0f)), "/Sphere.radius", "float"},
        {cylinder.CreateLengthAttr(VtValue(3.0f)), "/Cylinder.length", "float"},
        {rect.CreateWidthAttr(VtValue(3.0f)), "/Rect.width", "float"},
        {rect.CreateTextureFileAttr(VtValue(SdfAssetPath("a.png"))), "/Rect.texture:file", "asset"},
        {disk.CreateRadiusAttr(VtValue(3.0f)), "/Disk.radius", "float"},
        {distant.CreateAngleAttr(VtValue(3.0f)), "/Distant.angle", "float"},
        {dome.CreateTextureFormatAttr(VtValue(UsdLuxTokens->latlong)), "/Dome.texture:format",
         "token"},
        {shaping.CreateShapingConeAngleAttr(VtValue(30.0f)), "/Sphere.shaping:cone:angle", "float"},
        {shaping.CreateShapingIesFileAttr(VtValue(SdfAssetPath("a.ies"))),
         "/Sphere.shaping:ies:file", "asset"},
    };
    for (const Case& c : cases) {
        // The path shows the owning prim as well as the name, so the shaping attributes are seen
        // to land on /Sphere.
        EXPECT_EQ(c.attribute.GetPath().GetString(), c.path);
        EXPECT_EQ(c.attribute.GetTypeName().GetAsToken().GetString(), c.typeName) << c.path;
        EXPECT_TRUE(c.attribute.HasAuthoredValue()) << c.path;
    }
    // Attributes made before the API is applied are authored all the same.
    EXPECT_FALSE(shaping);
    // The API is applied last on purpose, after its attributes already exist.
    EXPECT_TRUE(UsdLuxShapingAPI::Apply(sphere.GetPrim()));
    EXPECT_TRUE(UsdGeomXformable(dome.GetPrim()));
}

// With true as second argument, a creator authors the value only if it differs from the fallback.
// That fallback is 1 for the sphere and 50000 for the distant light, so writing 50000 is skipped
// on /C but kept on the dome at /B.
TEST_F(LuxSchemaTest, SparseIntensityComparesWithThePrimTypesFallback) {
    struct Case {
        UsdPrim prim;
        float intensity;
        bool authored;
    };
    const Case cases[] = {
        {UsdLuxSphereLight::Define(stage, SdfPath("/A")).GetPrim(), 1.0f, false},
        {UsdLuxDomeLight::Define(stage, SdfPath("/B")).GetPrim(), 50000.0f, true},
        {UsdLuxDistantLight::Define(stage, SdfPath("/C")).GetPrim(), 50000.0f, false},
        {UsdLuxDistantLight::Define(stage, SdfPath("/D")).GetPrim(), 1.0f, true},
    };
    for (const Case& c : cases) {
        // Either creator: the fallback is the prim's, not the creating class's.
        const UsdAttribute attribute =
            UsdLuxLight(c.prim).CreateIntensityAttr(VtValue(c.intensity), true);
        EXPECT_EQ(attribute.HasAuthoredValue(), c.authored) << c.prim.GetPath().GetString();
        // The rows that expect nothing authored carry the weight here. For /A, comparing 1 with
        // the distant light's 50000 would author the value; it stays unauthored because the prim
        // is a sphere light. In the other rows the first call has already authored it.
        EXPECT_EQ(UsdLuxDistantLight(c.prim)
                      .CreateIntensityAttr(VtValue(c.intensity), true)
                      .HasAuthoredValue(),
                  c.authored);
    }
    // Nothing is authored on this dome, so Get succeeds through the schema fallback.
    TfToken format;
    EXPECT_TRUE(UsdLuxDomeLight::Define(stage, SdfPath("/E")).GetTextureFormatAttr().Get(&format));
    EXPECT_EQ(format, UsdLuxTokens->automatic);
}

}  // namespace
}  // namespace usdcore::test

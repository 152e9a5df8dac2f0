/*
 * Exports small light scenes and checks what lands in the USD root layer. A test fills light
 * records through the fixture's builder, writes any settings file before calling Write(), then
 * reads types, defaults and time samples back from the returned writer's stage. Table-driven tests
 * loop over their cases twice, once to build and once to check, and both loops derive the names
 * L0, L1 and so on from the case's position. Lights are looked up directly below /Root by their
 * own name, because a light's prim takes the place of its node's and the node's children hang
 * below it.
 */
#include "writer/light_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "light_export_fixture.h"
#include "usd/tf/diagnostic.h"
#include "usd/usdGeom/tokens.h"

namespace lights_test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Sorted, so that a comparison with an expected list depends on which properties are authored and
// not on the order they were written in.
std::vector<std::string> AuthoredNames(const StageWriter& writer, const std::string& path) {
    std::vector<std::string> names;
    for (const TfToken& name :
         writer.stage->GetPrimAtPath(SdfPath(path)).GetAuthoredPropertyNames()) {
        names.push_back(name.GetString());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Gives -1 when the property has no authored default or holds another type. No expected value in
// these tests is negative, so a missing property fails the comparison instead of passing as zero.
float FloatDefault(const StageWriter& writer, const std::string& propertyPath) {
    return AuthoredDefault(writer, propertyPath).GetWithDefault<float>(-1.0f);
}

// Distinct factors, so that a light scaled by the wrong one shows.
constexpr const char* kFactors =
    R"({"point": 2, "spot": 3, "cylinder_point": 5, "rect": 0.5, "dir": 2, "dirLightAngle": 1.5})";

// Checks three decisions together: which prim a light becomes, which scale formula and settings
// factor its intensity gets, and which size properties are authored. They belong together because
// the chosen shape decides the other two: a rect light with a length of 10 and no spot flag turns
// into a cylinder, takes the cylinder factor and loses its width, height and texture.
TEST_F(LightExportTest, ShapeAndIntensityFollowTypeSizesAndSpotFlag) {
    struct Case {
        HostLightType type;
        uint8_t spot;
        float radius, length, width, height, intensity;
        const char* textureFile;
        const char* prim;
        float writtenIntensity;
        // Each pair is checked twice: the value against the authored default, the name as part of
        // the full property list.
        std::vector<std::pair<std::string, float>> sizes;
        // Names expected beyond the sizes and the common properties. The shaping values have their
        // own test, so only their presence matters here.
        std::vector<std::string> extras;
    };
    const std::vector<std::string> shaping = {"shaping:cone:angle", "shaping:cone:softness",
                                              "shaping:focus"};
    // Positions matter, since the fifth case is read again below as L4. The second case has a
    // radius above the floor, so it is used as given: 1000 / 4² x 2 x 10000 x 0.5 = 625000.
    const Case cases[] = {
        // 1000 / 2² x 2 x 10000: the radius is raised to 2.
        {HostLightType::Point, 0, 1, 0, 0, 0, 1, nullptr, "SphereLight", 5e6f, {{"radius", 2}}, {}},
        {HostLightType::Point,
         0,
         4,
         0,
         0,
         0,
         0.5f,
         nullptr,
         "SphereLight",
         625000,
         {{"radius", 4}},
         {}},
        // 750 / 5² x 3 x 10000 x 2: a spot light is never a cylinder.
        {HostLightType::Point,
         1,
         5,
         10,
         0,
         0,
         2,
         nullptr,
         "SphereLight",
         1.8e6f,
         {{"radius", 5}},
         shaping},
        // 1000 / (5 x 10) x 5 x 10000 x 1.5.
        {HostLightType::Point,
         0,
         5,
         10,
         0,
         0,
         1.5f,
         nullptr,
         "CylinderLight",
         1.5e6f,
         {{"radius", 5}, {"length", 10}},
         {}},
        // 0.5 x 31415928 / 2 / 50: width and height as given, the floor of 2 only in the scale.
        {HostLightType::Rect,
         0,
         0,
         0,
         1,
         50,
         1,
         "panel.png",
         "RectLight",
         157079.641f,
         {{"width", 1}, {"height", 50}},
         {"texture:file"}},
        // The spot flag does not change a rect's scale: 0.5 x 31415928 / 80 / 50 x 2.
        {HostLightType::Rect,
         1,
         0,
         0,
         80,
         50,
         2,
         nullptr,
         "RectLight",
         7853.98193f,
         {{"width", 80}, {"height", 50}},
         shaping},
        // Long enough to be a cylinder: 1000 / (2 x 10) x 5 x 10000; no texture then.
        {HostLightType::Rect,
         0,
         1,
         10,
         30,
         30,
         1,
         "panel.png",
         "CylinderLight",
         2.5e6f,
         {{"radius", 2}, {"length", 10}},
         {}},
        // 2 x 200 x pi, and the settings' angle.
        {HostLightType::Distant,
         0,
         0,
         0,
         0,
         0,
         1,
         nullptr,
         "DistantLight",
         1256.63708f,
         {{"angle", 1.5f}},
         {}},
    };
    // Has to come before Write(), which picks up the factors; without the file the distant light
    // would also have no angle to write.
    UseSettings(kFactors);
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "L" + std::to_string(index++);
        // The node gets a different name from its light, since a light that shares its node's name
        // is exported with a suffix and would not be found at /Root/L0.
        LightModel& light = AddLight(("N" + name).c_str(), name.c_str());
        light.type = c.type;
        light.spot = c.spot;
        light.radius = c.radius;
        light.length = c.length;
        light.width = c.width;
        light.height = c.height;
        light.intensity = c.intensity;
        // A null entry leaves the texture as the builder set it up, which stands for a light
        // without one.
        if (c.textureFile) light.textureFile = c.textureFile;
    }
    const auto writer = Write();

    index = 0;
    for (const Case& c : cases) {
        const std::string path = "/Root/L" + std::to_string(index++);
        SCOPED_TRACE(path);
        EXPECT_EQ(TypeAt(*writer, path), c.prim);
        // Compared exactly, not within a tolerance. The table's literals carry up to nine
        // significant digits, enough to name one single float.
        EXPECT_EQ(FloatDefault(*writer, path + ".intensity"), c.writtenIntensity);
        // Properties that each of these cases authors whatever its shape. Intensity is among them
        // only because no case here scales to the schema's fallback, which would leave it out.
        std::vector<std::string> expected = {"color",         "intensity",         "xformOp:orient",
                                             "xformOp:scale", "xformOp:translate", "xformOpOrder"};
        for (const auto& [size, value] : c.sizes) {
            EXPECT_EQ(FloatDefault(*writer, path + "." + size), value) << size;
            expected.push_back(size);
        }
        expected.insert(expected.end(), c.extras.begin(), c.extras.end());
        std::sort(expected.begin(), expected.end());
        // Comparing whole lists also catches a property too many, such as a texture:file on L6,
        // whose record names a texture although it is written as a cylinder.
        EXPECT_EQ(AuthoredNames(*writer, path), expected);
    }
    EXPECT_EQ(AuthoredDefault(*writer, "/Root/L4.texture:file"),
              VtValue(SdfAssetPath("panel.png")));
    // Comes last so that the assertions above have run whether or not the USD check can be used.
    SKIP_WITHOUT_USD_CHECK();
    ExpectUsdReadsAsWritten();
}

// A NaN radius still has to give a finite intensity. The factors tell the branches apart: the spot
// case is scaled by 3, the other two by the point factor 2. Even a length of 4 does not select the
// cylinder and its factor 5, so L2 gets 1000 / 4 x 2 x 10000 = 5e6 as a sphere.
TEST_F(LightExportTest, ARadiusThatIsNoNumberFallsBackToTheLength) {
    struct Case {
        uint8_t spot;
        float length;
        float writtenIntensity;
    };
    const Case cases[] = {
        {1, 0, 3000 * 3 * 10000.0f},
        {0, 0.5f, 3141.5928f * 2 * 10000},
        {0, 4, 1000 / 4.0f * 2 * 10000},
    };
    UseSettings(kFactors);
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "L" + std::to_string(index++);
        LightModel& light = AddLight(("N" + name).c_str(), name.c_str());
        // Ordered comparisons with NaN are false, so the outcome of a limit check on the radius
        // depends on which way round it is written. These cases pin that outcome.
        light.radius = kNaN;
        light.spot = c.spot;
        light.length = c.length;
    }
    const auto writer = Write();
    index = 0;
    for (const Case& c : cases) {
        const std::string path = "/Root/L" + std::to_string(index++);
        EXPECT_EQ(TypeAt(*writer, path), "SphereLight") << path;
        EXPECT_EQ(FloatDefault(*writer, path + ".intensity"), c.writtenIntensity) << path;
    }
}

// The comparison with the fallback is made on the scaled value and against the fallback of the
// prim type actually written.
TEST_F(LightExportTest, IntensitiesEqualToTheSchemaFallbackStayUnauthored) {
    // Without a settings file: a sphere of radius 2 scales by 2.5e6, a distant light by
    // 200 pi, and a distant light's intensity falls back to 50000, not 1.
    struct Case {
        HostLightType type;
        float intensity;
        // Empty means that the attribute must have no entry in the layer at all.
        std::optional<float> written;
    };
    // 4e-7 x 2.5e6 gives 1, the sphere's fallback, and 79.5774689 x 200 pi gives 50000, the
    // distant light's, so both stay out. 0.00159154937 x 200 pi also gives 1, but on a distant
    // light that differs from the fallback and has to be written.
    const Case cases[] = {
        {HostLightType::Point, 4e-7f, std::nullopt},
        {HostLightType::Distant, 79.5774689f, std::nullopt},
        {HostLightType::Distant, 0.00159154937f, 1.0f},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "L" + std::to_string(index++);
        LightModel& light = AddLight(("N" + name).c_str(), name.c_str());
        light.type = c.type;
        // Gives the sphere its scale of 1000 / 2² x 10000 = 2.5e6. The distant light's scale does
        // not depend on it.
        light.radius = 2;
        light.intensity = c.intensity;
    }
    const auto writer = Write();
    index = 0;
    for (const Case& c : cases) {
        const std::string path = "/Root/L" + std::to_string(index++);
        EXPECT_EQ(IsAuthored(*writer, path + ".intensity"), c.written.has_value()) << path;
        if (c.written) {
            EXPECT_EQ(FloatDefault(*writer, path + ".intensity"), *c.written);
        }
    }
    // The angle is written only for a non-zero setting.
    EXPECT_FALSE(IsAuthored(*writer, "/Root/L1.angle"));
    SKIP_WITHOUT_USD_CHECK();
    ExpectUsdReadsAsWritten();
}

// Softness comes from the share of the cone that lies between the inner and outer angle: (40 - 20)
// / 40 = 0.5. Up to 0.05 the share is used as it is; beyond that only a fifth of the excess is
// added, so 0.5 becomes 0.14. Focus comes from the falloff above 1 and is weighted differently for
// narrow and wide cones.
TEST_F(LightExportTest, ShapingFollowsTheSpotFlagConesFalloffAndIesFile) {
    struct Case {
        uint8_t spot;
        const char* iesFile;
        float coneAngle, innerConeAngle, falloff, intensity;
        // An empty value means that the property must not be authored, which differs from an
        // authored zero: equal cones write 0 for softness and focus, while an IES light without
        // the spot flag writes neither.
        std::optional<float> writtenCone, softness, focus;
    };
    const Case cases[] = {
        // Equal cones: hard and unfocused, whatever the falloff.
        {1, nullptr, 30, 30, 5, 1, 30.0f, 0.0f, 0.0f},
        // Narrow cone: softness 0.05 + (0.5 - 0.05) x 0.2, focus (3 - 1) x 7.
        {1, nullptr, 40, 20, 3, 1, 40.0f, 0.14f, 14.0f},
        // Wide cone: the focus grows with the decades of intensity, 2 x 0.7 x (2 + 1).
        {1, nullptr, 60, 30, 3, 100, 60.0f, 0.14f, 4.19999981f},
        // Below the knee the share is kept; a falloff under 1 gives no focus.
        {1, nullptr, 20, 19.5f, 0.5f, 1, 20.0f, 0.025f, 0.0f},
        {1, nullptr, 10, 9, 2, 1, 10.0f, 0.06f, 7.0f},
        // An IES light that is no spot: the cone is opened fully.
        {0, "lamp.ies", 30, 10, 3, 1, 180.0f, std::nullopt, std::nullopt},
        {1, "lamp.ies", 50, 50, 3, 1, 50.0f, 0.0f, 0.0f},
        {0, nullptr, 30, 10, 3, 1, std::nullopt, std::nullopt, std::nullopt},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "L" + std::to_string(index++);
        LightModel& light = AddLight(("N" + name).c_str(), name.c_str());
        light.spot = c.spot;
        if (c.iesFile) light.iesFile = c.iesFile;
        light.coneAngle = c.coneAngle;
        light.innerConeAngle = c.innerConeAngle;
        light.falloff = c.falloff;
        light.intensity = c.intensity;
    }
    const auto writer = Write();
    // Checks presence before the value, so that an empty expectation is a real check. The value is
    // compared with a small tolerance because the table holds rounded results such as 0.14.
    const auto expectFloat = [&](const std::string& property, std::optional<float> expected) {
        EXPECT_EQ(IsAuthored(*writer, property), expected.has_value()) << property;
        if (expected) {
            EXPECT_FLOAT_EQ(FloatDefault(*writer, property), *expected) << property;
        }
    };
    index = 0;
    for (const Case& c : cases) {
        const std::string path = "/Root/L" + std::to_string(index++);
        SCOPED_TRACE(path);
        const UsdPrim prim = writer->stage->GetPrimAtPath(SdfPath(path));
        // The schema is applied exactly when a cone angle is expected, that is for a spot light or
        // one with an IES file; the last case has neither.
        EXPECT_EQ(prim.HasAPI(TfToken("ShapingAPI")), c.writtenCone.has_value());
        expectFloat(path + ".shaping:cone:angle", c.writtenCone);
        expectFloat(path + ".shaping:cone:softness", c.softness);
        expectFloat(path + ".shaping:focus", c.focus);
        // Without an IES file both sides are empty values, so this also proves that nothing was
        // authored.
        EXPECT_EQ(AuthoredDefault(*writer, path + ".shaping:ies:file"),
                  c.iesFile ? VtValue(SdfAssetPath(c.iesFile)) : VtValue());
    }
    SKIP_WITHOUT_USD_CHECK();
    ExpectUsdReadsAsWritten();
}

// The logarithms of 0, -1 and infinity are minus infinity, NaN and infinity, and none of them may
// reach the file as a focus. The softness does not use the intensity and keeps its usual 0.14.
TEST_F(LightExportTest, SpotFocusIsZeroWhenTheIntensityGivesNoFiniteDecades) {
    // A wide cone's focus takes log10 of the intensity.
    const float intensities[] = {0.0f, -1.0f, std::numeric_limits<float>::infinity()};
    int index = 0;
    for (float intensity : intensities) {
        const std::string name = "L" + std::to_string(index++);
        LightModel& light = AddLight(("N" + name).c_str(), name.c_str());
        light.spot = 1;
        // 60 counts as a wide cone. A narrow one would not show the problem, as its focus ignores
        // the intensity.
        light.coneAngle = 60;
        light.innerConeAngle = 30;
        light.falloff = 3;
        light.intensity = intensity;
    }
    const auto writer = Write();
    for (int i = 0; i < index; ++i) {
        const std::string path = "/Root/L" + std::to_string(i);
        // Compared as a value object, so the zero has to be authored; a missing property would
        // give an empty value and fail.
        EXPECT_EQ(AuthoredDefault(*writer, path + ".shaping:focus"), VtValue(0.0f)) << path;
        EXPECT_FLOAT_EQ(FloatDefault(*writer, path + ".shaping:cone:softness"), 0.14f) << path;
    }
}

// Key i pairs frame i with intensity i and colour i, and that pairing has to survive out-of-order
// frames: the third key, intensity 3 at frame 40, is written as 7.5e6 at 40. The sample map is
// ordered by time, so the read-back is sorted although the keys are not.
TEST_F(LightExportTest, KeysAreWrittenAtTheirFramesAndRaiseTheEndFrameToTheLargest) {
    LightModel& light = AddLight("Lamp", "Bulb");
    light.radius = 2;  // scale 2.5e6
    light.keyFrames = {0, 50, 40};
    light.keyIntensities = {1, 2, 3};
    light.keyColors = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    TfErrorMark outOfOrder;  // reported, and written all the same
    const auto writer = Write();
    // The keys' order is the host's; the largest frame, not the last, ends the export.
    EXPECT_EQ(writer->endFrame, 50u);
    EXPECT_EQ(SamplesOf<float>(*writer, "/Root/Bulb.intensity"),
              (FloatSamples{{0, 2.5e6f}, {40, 7.5e6f}, {50, 5e6f}}));
    EXPECT_EQ(SamplesOf<GfVec3f>(*writer, "/Root/Bulb.color"),
              (std::vector<std::pair<double, GfVec3f>>{
                  {0, GfVec3f(1, 0, 0)}, {40, GfVec3f(0, 0, 1)}, {50, GfVec3f(0, 1, 0)}}));
    // The end time is layer metadata, kept on the pseudo-root "/" as a double, which is why it is
    // compared with 50.0 and not with an integer.
    const VtValue* endTime =
        writer->stage->GetRootLayer()->GetField(SdfPath("/"), SdfFieldKeys().endTimeCode);
    ASSERT_NE(endTime, nullptr);
    EXPECT_EQ(*endTime, VtValue(50.0));
    SKIP_WITHOUT_USD_CHECK();
    ExpectUsdReadsAsWritten();
}

// Thinning may drop a sample only where USD gives the same value without it. USD interpolates
// between samples and holds the first and last ones outward, so the start of a leading run and the
// end of a trailing run can go. In the second case, dropping frame 10 as well would leave no
// sample to hold the value until the change.
TEST_F(LightExportTest, KeysAreThinnedLikeAnySparseTrack) {
    struct Case {
        std::vector<uint32_t> frames;
        std::vector<float> intensities;
        FloatSamples written;  // scaled by 2.5e6
    };
    const Case cases[] = {
        // A constant track writes no samples.
        {{0, 10, 20}, {1, 1, 1}, {}},
        // A held value is written at its last equal key, so it holds until the change.
        {{0, 5, 10, 15}, {1, 1, 1, 0.2f}, {{10, 2.5e6f}, {15, 0.5e6f}}},
        // A trailing run keeps its first sample only.
        {{0, 10, 20}, {0.2f, 1, 1}, {{0, 0.5e6f}, {10, 2.5e6f}}},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "L" + std::to_string(index++);
        LightModel& light = AddLight(("N" + name).c_str(), name.c_str());
        light.radius = 2;
        // Matches the first key, so that a constant track, which leaves no samples, is still
        // described by the default.
        light.intensity = c.intensities[0];
        light.keyFrames = c.frames;
        light.keyIntensities = c.intensities;
        // A constant colour next to a changing intensity shows that the two tracks are thinned
        // separately: the colour has no samples even where the intensity keeps two.
        light.keyColors.assign(c.frames.size(), {1, 1, 1});
    }
    const auto writer = Write();
    index = 0;
    for (const Case& c : cases) {
        const std::string path = "/Root/L" + std::to_string(index++);
        EXPECT_EQ(SamplesOf<float>(*writer, path + ".intensity"), c.written) << path;
        EXPECT_TRUE(SamplesOf<GfVec3f>(*writer, path + ".color").empty()) << path;
    }
}

// A null frame array disables both tracks and leaves the end frame at 0. A null value array
// disables only its own track: the other keeps its two samples, and the frames still raise the end
// frame to 30.
TEST_F(LightExportTest, NullKeyArraysReadAsNoKeys) {
    struct Case {
        bool nullFrames, nullIntensities, nullColors;
        size_t intensitySamples, colorSamples;
        uint32_t endFrame;
    };
    const Case cases[] = {
        {true, false, false, 0, 0, 0},
        {false, true, false, 0, 2, 30},
        {false, false, true, 2, 0, 30},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        // Each case builds its own scene instead of using the fixture's, because the built record
        // is altered afterwards.
        hostscene::SceneBuilder b;
        const NodeId r = b.AddRoot("Root");
        const hostscene::LightId id = b.AddLight(b.AddNode(r, "Lamp"), "Bulb");
        LightModel& light = b.Light(id);
        light.keyFrames = {10, 30};
        light.keyIntensities = {2, 3};
        light.keyColors = {{1, 0, 0}, {0, 1, 0}};
        hostscene::OwnedScene scene = b.Build();
        // The model keeps its keys in vectors, so the null pointer is put into the built record,
        // where the other two arrays stay filled.
        HostLight* record = scene.MutableLight(id);
        if (c.nullFrames) record->keyFrames = nullptr;
        if (c.nullIntensities) record->keyIntensities = nullptr;
        if (c.nullColors) record->keyColors = nullptr;
        // A separate file for each case keeps one export from overwriting another.
        const auto writer = Write(scene, "null" + std::to_string(index++) + ".usda");
        EXPECT_EQ(SamplesOf<float>(*writer, "/Root/Bulb.intensity").size(), c.intensitySamples);
        EXPECT_EQ(SamplesOf<GfVec3f>(*writer, "/Root/Bulb.color").size(), c.colorSamples);
        EXPECT_EQ(writer->endFrame, c.endFrame);
    }
}

// The light's prim replaces its node's, so the node's transform and animation have to be written
// on the light or they would be lost.
TEST_F(LightExportTest, TheLightCarriesItsNodesTransformAndVisibility) {
    const NodeId node = builder.AddNode(root, "Lamp");
    builder.Node(node).transform.translation[2] = 300;
    // The key holds the identity, not the node's own offset of 300, so the default checked below
    // can only come from the still transform.
    HostTransformKey key{70, hostscene::IdentityTransform()};
    builder.Node(node).animation = {key};
    builder.Light(builder.AddLight(node, "Hidden")).visible = 0;
    AddLight("Shown", "Visible");
    const auto writer = Write();
    EXPECT_EQ(AuthoredDefault(*writer, "/Root/Hidden.xformOp:translate"),
              VtValue(GfVec3d(0, 0, 300)));
    EXPECT_EQ(SamplesOf<GfVec3d>(*writer, "/Root/Hidden.xformOp:translate").size(), 1u);
    // A transform key extends the export's range just as a light key does.
    EXPECT_EQ(writer->endFrame, 70u);
    EXPECT_EQ(AuthoredDefault(*writer, "/Root/Hidden.visibility"),
              VtValue(UsdGeomTokens->invisible));
    // Visibility is authored only for a hidden light; a visible one relies on the schema's
    // fallback.
    EXPECT_FALSE(IsAuthored(*writer, "/Root/Visible.visibility"));
}

// Light types that map to no USD light become a prim without a type, so the hierarchy below them
// is kept.
TEST_F(LightExportTest, TypesWithoutAPrimStillTakeTheNameAndHoldTheChildren) {
    const HostLightType types[] = {HostLightType{1}, HostLightType::IntensityOnly,
                                   HostLightType{9}};
    int index = 0;
    for (HostLightType type : types) {
        const std::string name = "L" + std::to_string(index++);
        const NodeId node = builder.AddNode(root, ("N" + name).c_str());
        builder.Light(builder.AddLight(node, name.c_str())).type = type;
        builder.AddNode(node, "Child");
    }
    const auto writer = Write();
    for (int i = 0; i < index; ++i) {
        const std::string path = "/Root/L" + std::to_string(i);
        EXPECT_EQ(TypeAt(*writer, path), "") << path;
        EXPECT_EQ(TypeAt(*writer, path + "/Child"), "Xform") << path;
    }
}

// The node's name stays reserved although no prim is written for it, so the light becomes Key_0
// and the child follows it there.
TEST_F(LightExportTest, ALightNamedLikeItsNodeTakesTheNextName) {
    const NodeId node = builder.AddNode(root, "Key");
    builder.AddLight(node, "Key");
    builder.AddNode(node, "Child");
    const auto writer = Write();
    EXPECT_EQ(TypeAt(*writer, "/Root/Key_0"), "SphereLight");
    EXPECT_EQ(TypeAt(*writer, "/Root/Key_0/Child"), "Xform");
    EXPECT_FALSE(writer->stage->GetPrimAtPath(SdfPath("/Root/Key")).IsValid());
}

// A null light name drops the whole branch: neither the light nor the child node below it appears
// under the root.
TEST_F(LightExportTest, ANamelessLightWritesNothing) {
    const NodeId node = builder.AddNode(root, "Lamp");
    builder.AddLight(node, nullptr);
    builder.AddNode(node, "Child");
    const auto writer = Write();
    EXPECT_TRUE(writer->stage->GetPrimAtPath(SdfPath("/Root")).GetChildren().empty());
}

}  // namespace
}  // namespace lights_test

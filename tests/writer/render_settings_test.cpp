/*
 * Checks the render settings dictionary in the two stages that make it: BuildRenderSettings fills
 * it from options, settings and scene, and the override functions then lay the members of a JSON
 * object over it. The build tests compare whole dictionaries, so a missing, additional or
 * differently typed entry fails. Most override tests pass JSON text directly, and the last two go
 * through a file path.
 */
#include "writer/render_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "host/scene.h"
#include "support/export_fixture.h"

namespace exporter {
namespace {

// The three colour channels differ, so swapped channels would show. All the fractions are exact in
// binary, which lets the tests compare floats for equality.
HostScene SceneWithAmbient() {
    HostScene scene{};
    scene.ambientLightColor[0] = 0.25f;
    scene.ambientLightColor[1] = 0.5f;
    scene.ambientLightColor[2] = 1.0f;
    // Any value other than zero should switch the feature on, so the expected entry is the bool
    // true and not the number 7.
    scene.indirectDiffuse = 7;
    scene.indirectDiffuseScale = 0.75f;
    return scene;
}

// Takes a plain integer so that tests can pass modes beyond the named ones.
HostExportOptions OptionsWithMode(uint32_t mode) {
    HostExportOptions options{};
    options.materialMode = static_cast<HostMaterialMode>(mode);
    return options;
}

TEST(RenderSettingsTest, PathTracingSetForCharacterAndOmniSurfaceModes) {
    const HostScene scene = SceneWithAmbient();
    RtxRenderSettings settings;
    // Differs from the 4 that the other build test expects from untouched settings, so the entry
    // must come from this field.
    settings.maxBounces = 9;
    const VtDictionary expected = {
        {"rtx:rendermode", VtValue(TfToken("PathTracing"))},
        {"rtx:pathtracing:maxBounces", VtValue(9)},
        {"rtx:pathtracing:maxVolumeBounces", VtValue(4)},
        {"rtx:pathtracing:totalSpp", VtValue(64)},
        {"rtx:pathtracing:shadowBias", VtValue(0.0f)},
        {"rtx:pathtracing:optixDenoiser:enabled", VtValue(true)},
        {"rtx:raytracing:fractionalCutoutOpacity", VtValue(false)},
        {"rtx:directLighting:sampledLighting:enabled", VtValue(false)},
        {"rtx:sceneDb:ambientLightIntensity", VtValue(0.01f)},
        {"rtx:sceneDb:ambientLightColor", VtValue(GfVec3f(0.25f, 0.5f, 1.0f))},
        {"rtx:indirectDiffuse:enabled", VtValue(true)},
        {"rtx:indirectDiffuse:scalingFactor", VtValue(0.75f)},
    };
    for (uint32_t mode : {1u, 2u}) {
        EXPECT_EQ(BuildRenderSettings(OptionsWithMode(mode), settings, scene), expected) << mode;
    }
}

TEST(RenderSettingsTest, BasicSetForEveryOtherMode) {
    HostScene scene = SceneWithAmbient();
    // Zero turns the feature off, yet the scaling factor is still written.
    scene.indirectDiffuse = 0;
    RtxRenderSettings settings;
    settings.fractionalCutoutOpacity = true;
    const VtDictionary expected = {
        {"rtx:raytracing:fractionalCutoutOpacity", VtValue(true)},
        {"rtx:pathtracing:maxBounces", VtValue(4)},
        {"rtx:directLighting:sampledLighting:enabled", VtValue(false)},
        {"rtx:sceneDb:ambientLightIntensity", VtValue(0.01f)},
        {"rtx:sceneDb:ambientLightColor", VtValue(GfVec3f(0.25f, 0.5f, 1.0f))},
        {"rtx:indirectDiffuse:enabled", VtValue(false)},
        {"rtx:indirectDiffuse:scalingFactor", VtValue(0.75f)},
    };
    // Unknown modes, up to the largest 32-bit value, fall back to the basic set instead of
    // failing.
    for (uint32_t mode : {0u, 3u, 4u, 7u, 0xFFFFFFFFu}) {
        EXPECT_EQ(BuildRenderSettings(OptionsWithMode(mode), settings, scene), expected) << mode;
    }
}

TEST(RenderSettingsOverrideTest, MapsValuesByJsonType) {
    struct Case {
        const char* member;  // JSON text of one member
        const char* key;
        VtValue expected;  // empty: the member is skipped
    };
    // The JSON type decides the result, not the entry being replaced: 8.5 turns an int entry into
    // a float, and 1e2 is a float because of its exponent. Large integers keep their low 32 bits,
    // so 4294967297, which is 2^32 + 1, becomes 1, and 2^31 wraps to the smallest int. Arrays of
    // two to four elements become vectors with true as 1 and false as 0. Other lengths, strings,
    // nulls and objects are skipped.
    const Case cases[] = {
        {R"("rtx:pathtracing:totalSpp": 256)", "rtx:pathtracing:totalSpp", VtValue(256)},
        {R"("rtx:pathtracing:maxBounces": 8.5)", "rtx:pathtracing:maxBounces", VtValue(8.5f)},
        {R"("rtx:new:flag": true)", "rtx:new:flag", VtValue(true)},
        {R"("rtx:new:exp": 1e2)", "rtx:new:exp", VtValue(100.0f)},
        {R"("big": 4294967297)", "big", VtValue(1)},
        {R"("half": 2147483648)", "half", VtValue(-2147483647 - 1)},
        {R"("negative": -5)", "negative", VtValue(-5)},
        {R"("v2": [1, 2.5])", "v2", VtValue(GfVec2f(1.0f, 2.5f))},
        {R"("v3": [1, 2, true])", "v3", VtValue(GfVec3f(1.0f, 2.0f, 1.0f))},
        {R"("v4": [0.5, 1, 2, false])", "v4", VtValue(GfVec4f(0.5f, 1.0f, 2.0f, 0.0f))},
        {R"("v5": [1, 2, 3, 4, 5])", "v5", VtValue()},
        {R"("v1": [1])", "v1", VtValue()},
        {R"("text": "PathTracing")", "text", VtValue()},
        {R"("nothing": null)", "nothing", VtValue()},
        {R"("object": {"a": 1})", "object", VtValue()},
    };
    for (const Case& c : cases) {
        VtDictionary settings = {{"rtx:pathtracing:totalSpp", VtValue(64)},
                                 {"rtx:pathtracing:maxBounces", VtValue(4)}};
        ApplyRenderSettingsOverrideText(std::string("{") + c.member + "}", settings);
        // A plain lookup is enough because colons do not nest: "rtx:new:flag" is one flat key.
        const auto found = settings.find(c.key);
        if (c.expected.IsEmpty()) {
            EXPECT_EQ(found, settings.end()) << c.member;
        } else {
            ASSERT_NE(found, settings.end()) << c.member;
            EXPECT_EQ(found->second, c.expected) << c.member;
        }
    }
}

TEST(RenderSettingsOverrideTest, TildeInAMemberNameNests) {
    // "a" already holds an int, which has to give way to a dictionary before "b" can be stored in
    // it.
    VtDictionary settings = {{"a", VtValue(1)}};
    ApplyRenderSettingsOverrideText(R"({"a~b": 2, "c\"d": 3})", settings);
    const VtValue* nested = settings.GetValueAtPath("a~b", "~");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(*nested, VtValue(2));
    EXPECT_EQ(settings.at("c\"d"), VtValue(3));
}

TEST(RenderSettingsOverrideTest, MalformedTextAndBadElementsAreErrors) {
    // The top level must be an object, and a comment after it is an error. A member of an
    // unsupported type is merely skipped, but a bad element in an array of valid length throws.
    // 1e300 fits a double but exceeds the float range.
    const char* const cases[] = {
        "",
        "{",
        "[1]",
        "3",
        R"({"a": 1} // note)",
        R"({"v": [1, "x"]})",
        R"({"v": [1, null, 2]})",
        R"({"f": 1e300})",
    };
    for (const char* text : cases) {
        VtDictionary settings;
        EXPECT_ANY_THROW(ApplyRenderSettingsOverrideText(text, settings)) << text;
    }
}

// Only these tests need the fixture, for its working directory; relative override paths are looked
// up there.
class RenderSettingsFileTest : public test_support::ExportFixture {};

TEST_F(RenderSettingsFileTest, MissingFileOrNullPathChangesNothing) {
    const VtDictionary original = {{"k", VtValue(1)}};
    VtDictionary settings = original;
    ApplyRenderSettingsOverride(nullptr, settings);
    ApplyRenderSettingsOverride(u"does-not-exist.json", settings);
    EXPECT_EQ(settings, original);
}

TEST_F(RenderSettingsFileTest, ReadsTheFileAtTheUtf16Path) {
    // The file name is given as UTF-8 bytes here and as UTF-16 in the call below, so the test
    // passes only if the path is converted correctly.
    test_support::WriteTextFile(WorkingDirectory() / "r\xc3\xa9nder.json", R"({"k": 2})");
    VtDictionary settings = {{"k", VtValue(1)}};
    ApplyRenderSettingsOverride(u"r\u00e9nder.json", settings);
    EXPECT_EQ(settings.at("k"), VtValue(2));
}

}  // namespace
}  // namespace exporter

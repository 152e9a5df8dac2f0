// Which inputs of the character, OmniSurface and hair shaders carry the material's keys,
// and which stay static although keys exist.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "material/material_fixture.h"
#include "usd/gf/vec.h"

namespace exporter::test {
namespace {

using hostscene::Name;
using Samples = std::map<double, std::vector<float>>;

// Where the shader of a material named "Mat" lands, so the test below has to use that name.
constexpr const char* kShader = "/Looks/Mat/Shader";

// A float or colour value as its elements.
std::vector<float> Elements(const UsdAttribute& attribute, UsdTimeCode time) {
    // Colour inputs give three elements and other inputs are read as one float, so a single vector
    // type can hold the expected value of either.
    if (attribute.GetTypeName() == SdfValueTypeNames->Color3f) {
        GfVec3f color;
        EXPECT_TRUE(attribute.Get(&color, time));
        return {color[0], color[1], color[2]};
    }
    float value = 0;
    EXPECT_TRUE(attribute.Get(&value, time));
    return {value};
}

// Reads back the authored keys, time by time. An attribute without time samples gives an empty
// map, which is how a static input shows up.
Samples SamplesOf(const UsdAttribute& attribute) {
    Samples samples;
    std::vector<double> times;
    attribute.GetTimeSamples(&times);
    for (const double time : times) samples[time] = Elements(attribute, UsdTimeCode(time));
    return samples;
}

// One shader input under one mode and kind, with its value at the default time and its keys.
struct AnimatedCase {
    const char* label;
    uint32_t mode;
    uint32_t kind;
    const char* input;
    std::vector<float> expectDefault;
    Samples expectSamples;  // empty: the input is static
};

class AnimatedInputTest : public MaterialTest,
                          public ::testing::WithParamInterface<AnimatedCase> {};

// Gives the same keyed material to each mode and kind, then looks at a single input. A key track
// that reaches the wrong input, or is missing from the right one, shows up as a difference in the
// samples.
TEST_P(AnimatedInputTest, KeysReachTheirInputsOnly) {
    const AnimatedCase& c = GetParam();
    hostscene::MaterialModel& model = AddMaterial("Mat", c.kind);
    model.textures = {{Name("D"), Name("d.png"), 0, HostTextureChannel::Diffuse},
                      {Name("O"), Name("o.png"), 0, HostTextureChannel::Opacity},
                      {Name("E"), Name("e.png"), 0, HostTextureChannel::Emissive}};
    model.opacity = 0.5f;
    model.diffuseColor = {0.5f, 0.5f, 0.5f};
    // These static values differ from the first keys (0.375 against 0.25 for diffuse, 0.625
    // against 2 for emissive, and opacity 0.5 against 0.75), so the default value tells which
    // source was written.
    model.slots[0].strength = 0.375f;
    model.slots[7].strength = 0.625f;
    // Entry i of a key array belongs to frame i of this list: diffuse strength is 0.25 at frame 0
    // and 0.5 at frame 12.
    model.keyFrames = {0, 12};
    model.diffuseStrengthKeys = {0.25f, 0.5f};
    model.emissiveStrengthKeys = {2.0f, 3.0f};
    model.opacityKeys = {0.75f, 0.25f};
    model.diffuseColorKeys = {{1, 0, 0}, {0, 0, 1}};
    Write(0, c.mode);
    const UsdAttribute input = InputOf(kShader, c.input);
    ASSERT_TRUE(input.IsValid()) << c.input;
    // A keyed input has its first key as the default, not the static value: hair opacity gives
    // 0.75 although the material holds 0.5.
    EXPECT_EQ(Elements(input, UsdTimeCode::Default()), c.expectDefault);
    EXPECT_EQ(SamplesOf(input), c.expectSamples);
}

// Mirrors diffuseColorKeys above at frames 0 and 12; change both together.
const Samples kColorKeys = {{0, {1, 0, 0}}, {12, {0, 0, 1}}};

INSTANTIATE_TEST_SUITE_P(
    Table, AnimatedInputTest,
    ::testing::Values(
        // Hair: the emission weight keeps the map's strength, the emissive keys unused.
        AnimatedCase{"hairEmissionWeight", 1, 5, "emission_weight", {0.625f}, {}},
        AnimatedCase{"hairGeometryOpacity",
                     1,
                     5,
                     "geometry_opacity",
                     {0.75f},
                     {{0, {0.75f}}, {12, {0.25f}}}},
        AnimatedCase{"hairBaseColor", 2, 5, "base_color", {1, 0, 0}, kColorKeys},
        AnimatedCase{
            "hairDiffuseReflectionColor", 1, 5, "diffuse_reflection_color", {1, 0, 0}, kColorKeys},
        AnimatedCase{"hairDiffuseReflectionWeight", 1, 5, "diffuse_reflection_weight", {0.5f}, {}},
        // Character shaders: colour, strengths and emission follow their keys.
        AnimatedCase{"skinDiffuseColor", 1, 3, "diffuse_color_constant", {1, 0, 0}, kColorKeys},
        AnimatedCase{"teethDiffuseColor", 3, 9, "diffuse_color_constant", {1, 0, 0}, kColorKeys},
        AnimatedCase{
            "transmissiveScattering", 1, 2, "subsurface_scattering_color", {1, 0, 0}, kColorKeys},
        AnimatedCase{"transmissiveOpacityStaysStatic", 1, 2, "geometry_opacity", {0.5f}, {}},
        AnimatedCase{"eyeDiffuseWeight",
                     3,
                     6,
                     "diffuse_reflection_weight",
                     {0.25f},
                     {{0, {0.25f}}, {12, {0.5f}}}},
        AnimatedCase{
            "headEmissionWeight", 1, 4, "emission_weight", {2.0f}, {{0, {2.0f}}, {12, {3.0f}}}},
        // OmniSurface takes the scattering colour's keys too.
        AnimatedCase{
            "omniSurfaceScattering", 2, 2, "subsurface_scattering_color", {1, 0, 0}, kColorKeys}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace exporter::test

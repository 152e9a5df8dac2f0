/*
 * Checks the shader inputs that follow from the material record rather than from a texture file:
 * UV transforms, the UV space index, opacity, strengths and colors, with or without key frames.
 * Each stage test fills the model, calls Write and then reads the inputs of the shader prim. Two
 * parameterized suites build on the same fixture and take their rows from tables, and the last
 * test calls the color space rule directly without a stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "material/material_fixture.h"
#include "material/shared_material_inputs.h"
#include "usd/gf/vec.h"

namespace exporter::test {
namespace {

constexpr const char* kShader = "/Looks/Mat/Shader";
// NaN compares unequal to everything, so it shows which way a comparison is phrased: a NaN scale
// counts as different from 1 and is written, a NaN opacity does not count as below 1 and is left
// out.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

struct UvCase {
    const char* label;
    HostChannelSlot slot;
    hostscene::Float4 transform;  // translate u, v, scale u, v
    float rotation;
    std::vector<const char*> written;  // the UV inputs of the material, all slots together
};

class UvTransformTest : public MaterialTest, public ::testing::WithParamInterface<UvCase> {};

TEST_P(UvTransformTest, OnlyInputsThatDifferFromIdentityAreWritten) {
    const UvCase& c = GetParam();
    hostscene::MaterialSlotModel& slot = AddMaterial("Mat", 0).slots[HostSlotIndex(c.slot)];
    slot.uvTransform = c.transform;
    slot.uvRotation = c.rotation;
    Write(0, 0);
    // The search covers the UV inputs of every slot, so a transform applied to the wrong slot's
    // input also fails.
    std::vector<std::string> uvInputs;
    for (const std::string& name : InputNames(kShader))
        if (name.find("uv_") != std::string::npos) uvInputs.push_back(name);
    EXPECT_EQ(uvInputs, std::vector<std::string>(c.written.begin(), c.written.end()));
}

// Identity is {0, 0, 1, 1} with rotation 0. Scale and translate are each written as a whole pair:
// "scaleV" changes v alone and still expects uv_scale, "normalTranslate" changes u alone. Rotation
// has its own input, so "allThree" expects three.
INSTANTIATE_TEST_SUITE_P(
    Table, UvTransformTest,
    ::testing::Values(
        UvCase{"identity", HostChannelSlot::Diffuse, {0, 0, 1, 1}, 0, {}},
        UvCase{"scaleV", HostChannelSlot::Diffuse, {0, 0, 1, 2}, 0, {"uv_scale"}},
        UvCase{"normalTranslate",
               HostChannelSlot::Normal,
               {0.5f, 0, 1, 1},
               0,
               {"normal_uv_translate"}},
        UvCase{"nanScale", HostChannelSlot::Opacity, {0, 0, kNaN, 1}, 0, {"opacity_uv_scale"}},
        UvCase{"nanRotation", HostChannelSlot::Blend, {0, 0, 1, 1}, kNaN, {"blend_uv_rotate"}},
        UvCase{"allThree",
               HostChannelSlot::Roughness,
               {0, 0.25f, 3, 1},
               30,
               {"rough_uv_rotate", "rough_uv_scale", "rough_uv_translate"}},
        UvCase{"emissive", HostChannelSlot::Emissive, {0, 0, 2, 2}, 0, {"emissive_uv_scale"}},
        UvCase{"metallic", HostChannelSlot::Metallic, {1, 0, 1, 1}, 0, {"metal_uv_translate"}},
        UvCase{"occlusion", HostChannelSlot::AmbientOcclusion, {0, 0, 1, 1}, 5, {"ao_uv_rotate"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MaterialTest, UvValuesAndTheUnusedSlot) {
    hostscene::MaterialModel& model = AddMaterial("Mat", 3);
    // Four different numbers, so a swap of translate with scale or of u with v would show.
    model.slots[HostSlotIndex(HostChannelSlot::Diffuse)].uvTransform = {0.5f, 0.25f, 1, 2};
    model.slots[6].uvTransform = {1, 1, 5, 5};
    model.slots[6].uvRotation = 9;
    Write(0, 1);
    EXPECT_EQ(ValueOf<GfVec2f>(kShader, "uv_scale"), GfVec2f(1, 2));
    EXPECT_EQ(ValueOf<GfVec2f>(kShader, "uv_translate"), GfVec2f(0.5f, 0.25f));
    // Slot 6 belongs to no channel: its transform is never read.
    std::vector<std::string> uvInputs;
    for (const std::string& name : InputNames(kShader))
        if (name.find("uv_") != std::string::npos) uvInputs.push_back(name);
    EXPECT_EQ(uvInputs, (std::vector<std::string>{"uv_scale", "uv_translate"}));
}

TEST_F(MaterialTest, UvSpaceIndexIsWrittenOnlyWhenNotZero) {
    AddMaterial("Zero", 0);
    // A negative index is written too: the test is for zero, not for a positive value.
    AddMaterial("Minus", 4).uvSpaceIndex = -1;
    Write(0, 0);
    Write(1, 1);
    EXPECT_FALSE(InputOf("/Looks/Zero/Shader", "uv_space_index").IsValid());
    EXPECT_EQ(ValueOf<int>("/Looks/Minus/Shader", "uv_space_index"), -1);
}

// Time samples of an attribute as a map, for comparing with what the keys should give.
std::map<double, float> FloatSamples(const UsdAttribute& attribute) {
    // Reads at the sampled times themselves, so no interpolated value gets into the map. An
    // attribute without samples gives an empty map.
    std::map<double, float> samples;
    std::vector<double> times;
    attribute.GetTimeSamples(&times);
    for (double time : times) {
        float value = 0;
        attribute.Get(&value, UsdTimeCode(time));
        samples[time] = value;
    }
    return samples;
}

struct OpacityCase {
    const char* label;
    float opacity;
    std::vector<uint32_t> frames;
    std::vector<float> keys;
    bool written;
    // The value at the default time, which is the first key when there are keys and the static
    // opacity otherwise.
    float expectDefault;
    std::map<double, float> expectSamples;
};

class OpacityMultiplierTest : public MaterialTest,
                              public ::testing::WithParamInterface<OpacityCase> {};

TEST_P(OpacityMultiplierTest, StaticOpacityAndKeysThinnedSparsely) {
    const OpacityCase& c = GetParam();
    hostscene::MaterialModel& model = AddMaterial("Mat", 0);
    model.opacity = c.opacity;
    model.keyFrames = c.frames;
    model.opacityKeys = c.keys;
    Write(0, 0);
    const UsdAttribute multiplier = InputOf(kShader, "opacity_multiplier");
    ASSERT_EQ(multiplier.IsValid(), c.written);
    if (!c.written) return;
    float value = -1;
    ASSERT_TRUE(multiplier.Get(&value));
    EXPECT_EQ(value, c.expectDefault);
    EXPECT_EQ(FloatSamples(multiplier), c.expectSamples);
}

// A key is dropped when its value is already held. In "heldValueKeepsItsLastKey" the keys at 0 and
// 5 go, but 10 stays: without it the fall to 0.2 would not begin at 10. In
// "trailingRunKeepsFirstSample" the key at 20 adds nothing after 10. "constantKeys" leaves no
// samples, just a default of 1, and "withinEpsilon" treats 1.0000005 as equal to 1.
INSTANTIATE_TEST_SUITE_P(
    Table, OpacityMultiplierTest,
    ::testing::Values(
        OpacityCase{"opaque", 1.0f, {}, {}, false, 0, {}},
        OpacityCase{"overOpaque", 1.5f, {}, {}, false, 0, {}},
        OpacityCase{"nanIsNotSeeThrough", kNaN, {}, {}, false, 0, {}},
        OpacityCase{"halfStatic", 0.5f, {}, {}, true, 0.5f, {}},
        OpacityCase{
            "opaqueWithKeys", 1.0f, {0, 10}, {1.0f, 0.2f}, true, 1.0f, {{0, 1.0f}, {10, 0.2f}}},
        OpacityCase{"firstKeyReplacesStatic",
                    0.5f,
                    {0, 10},
                    {0.8f, 0.2f},
                    true,
                    0.8f,
                    {{0, 0.8f}, {10, 0.2f}}},
        OpacityCase{"constantKeys", 0.5f, {0, 10, 20}, {1, 1, 1}, true, 1.0f, {}},
        OpacityCase{"heldValueKeepsItsLastKey",
                    1.0f,
                    {0, 5, 10, 15},
                    {1, 1, 1, 0.2f},
                    true,
                    1.0f,
                    {{10, 1.0f}, {15, 0.2f}}},
        OpacityCase{"trailingRunKeepsFirstSample",
                    1.0f,
                    {0, 10, 20},
                    {0.2f, 1, 1},
                    true,
                    0.2f,
                    {{0, 0.2f}, {10, 1.0f}}},
        OpacityCase{"backAndForth",
                    1.0f,
                    {0, 10, 20},
                    {1, 0.2f, 1},
                    true,
                    1.0f,
                    {{0, 1.0f}, {10, 0.2f}, {20, 1.0f}}},
        OpacityCase{
            "withinEpsilon", 1.0f, {0, 10, 20}, {1, 1.0000005f, 1.0000005f}, true, 1.0f, {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MaterialTest, KeyArraysAnimateTheirInputs) {
    hostscene::MaterialModel& model = AddMaterial("Mat", 0);
    // The textures are here for their strength inputs: without a diffuse texture, for example,
    // diffuse_texture_strength is not written.
    model.textures = {
        {hostscene::Name("D"), hostscene::Name("d.png"), 0, HostTextureChannel::Diffuse},
        {hostscene::Name("O"), hostscene::Name("o.png"), 0, HostTextureChannel::Opacity},
        {hostscene::Name("E"), hostscene::Name("e.png"), 0, HostTextureChannel::Emissive}};
    model.keyFrames = {0, 12};
    model.diffuseStrengthKeys = {1.0f, 0.5f};
    model.opacityMapStrengthKeys = {0.25f, 0.75f};
    model.emissiveStrengthKeys = {2.0f, 3.0f};
    model.diffuseColorKeys = {{1, 0, 0}, {0, 0, 1}};
    Write(0, 0);
    const std::map<std::string, std::map<double, float>> expected = {
        {"diffuse_texture_strength", {{0, 1.0f}, {12, 0.5f}}},
        {"opacity_map_strength", {{0, 0.25f}, {12, 0.75f}}},
        {"emissive_map_strength", {{0, 2.0f}, {12, 3.0f}}}};
    for (const auto& [name, samples] : expected) {
        EXPECT_EQ(FloatSamples(InputOf(kShader, name)), samples) << name;
        // The default value repeats the first key, so a reader that ignores time samples gets the
        // state at the first frame.
        EXPECT_EQ(ValueOf<float>(kShader, name), samples.begin()->second) << name;
    }
    const UsdAttribute color = InputOf(kShader, "diffuse_color_constant");
    GfVec3f at12;
    ASSERT_TRUE(color.Get(&at12, UsdTimeCode(12)));
    EXPECT_EQ(at12, GfVec3f(0, 0, 1));
    EXPECT_EQ(ValueOf<GfVec3f>(kShader, "diffuse_color_constant"), GfVec3f(1, 0, 0));
}

// A frame table alone animates nothing: the static color goes in as the default value, and with no
// opacity keys the multiplier is absent as for any opaque material.
TEST_F(MaterialTest, AKeyArrayWithoutKeysWritesNoSamples) {
    hostscene::MaterialModel& model = AddMaterial("Mat", 0);
    model.keyFrames = {0, 10};
    model.diffuseColor = {0.1f, 0.2f, 0.3f};
    Write(0, 0);
    EXPECT_EQ(InputOf(kShader, "diffuse_color_constant").GetNumTimeSamples(), 0u);
    EXPECT_EQ(ValueOf<GfVec3f>(kShader, "diffuse_color_constant"), GfVec3f(0.1f, 0.2f, 0.3f));
    EXPECT_FALSE(InputOf(kShader, "opacity_multiplier").IsValid());
}

TEST_F(MaterialTest, KeysBeyondTheFrameTableAreNotRead) {
    hostscene::MaterialModel& model = AddMaterial("Mat", 0);
    model.keyFrames = {0, 10, 20};
    model.opacityKeys = {1.0f, 0.5f, 0.25f};
    // The arrays still hold three entries but the record now counts two, so the key 0.25 at frame
    // 20 must be ignored. The count is changed after the model is filled and before Write reads
    // it.
    Record(0)->keyFrameCount = 2;
    Write(0, 0);
    EXPECT_EQ(FloatSamples(InputOf(kShader, "opacity_multiplier")),
              (std::map<double, float>{{0, 1.0f}, {10, 0.5f}}));
}

// Both arguments count: channel 63 is sRGB for kind 6 and raw for kind 4, and channel 33 stays raw
// for kind 6.
TEST(ColorSpaceRules, ChannelRuleKnowsTheScleraOfTheEyeOnly) {
    EXPECT_EQ(GetTextureColorSpace(32, 0), "sRGB");
    EXPECT_EQ(GetTextureColorSpace(63, 6), "sRGB");
    EXPECT_EQ(GetTextureColorSpace(63, 4), "raw");
    EXPECT_EQ(GetTextureColorSpace(33, 6), "raw");
}

}  // namespace
}  // namespace exporter::test

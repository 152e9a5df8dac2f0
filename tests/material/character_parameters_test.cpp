/*
 * Pins how a material's numbered parameters become named shader inputs, and which further inputs a
 * kind gets. The name lookup is tested first by itself, since it needs no stage; the later tests
 * fill a material model, export it with Write and read the inputs back from the shader prim.
 * Models must be complete before Write, which takes the material's index in the order of the
 * AddMaterial calls and then the mode.
 */
#include "material/character_parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "material/material_fixture.h"
#include "usd/gf/vec.h"

namespace exporter::test {
namespace {

constexpr const char* kShader = "/Looks/Mat/Shader";

// Positions of the kinds' lists are the host's contract: pin names, empty positions,
// conversions and the first position past each list.
TEST(KindParameterLists, PositionsNamesAndConversions) {
    // Folds the separate conversion switches into one value, so that a row can state its
    // conversion in a single column.
    enum Flag { None, Pos, Neg, Color, Quarter, Minus };
    // An empty position inside a list still takes up an index. Kind 3 has none at 5, yet 6 is
    // Micro_Roughness_Scale; closing the gap would shift the names after it and send host values
    // to the wrong inputs. Kinds 5, 11 and 0 have no name even at position 0.
    const struct {
        uint32_t kind;
        unsigned index;
        const char* name;  // "" for an empty position or past the end
        Flag flag;
    } cases[] = {
        {2, 0, "BaseColorMap_Brightness", None},
        {2, 2, "ao_to_diffuse", None},
        {2, 3, "Flip_MicroNormal_Y", Neg},
        {2, 7, "Micro_Roughness_Scale", Minus},
        {2, 13, "", None},
        {2, 14, "R_Channel_Scatter_Scale", Quarter},
        {2, 18, "Unmasked_Scatter_Scale", Quarter},
        {2, 19, "", None},
        {3, 2, "Flip_MicroNormal_Y", Neg},
        {3, 5, "", None},
        {3, 6, "Micro_Roughness_Scale", Minus},
        {3, 12, "", None},
        {3, 13, "specular_reflection_weight", None},
        {3, 14, "", None},
        {3, 19, "Unmasked_Scatter_Scale", Quarter},
        {3, 20, "", None},
        {4, 0, "BaseColor_Blend2_Strength", None},
        {4, 4, "Flip_MicroNormal_Y", Neg},
        {4, 7, "", None},
        {4, 9, "Nose_Roughness_Scale", None},
        {4, 21, "specular_reflection_weight", None},
        {4, 22, "", None},
        {4, 25, "", None},
        {4, 26, "Nose_Scatter_Scale", Quarter},
        {4, 36, "Unmasked_Scatter_Scale", Quarter},
        {4, 37, "", None},
        {6, 4, "Is_Left_Eye", Pos},
        {6, 5, "Eye_Corner_Darkness_Color", Color},
        {6, 10, "IoR", None},
        {6, 15, "Iris_Color", Color},
        {6, 16, "Limbus_UV_Width_Color", None},
        {6, 22, "Sclera_UV_Radius", None},
        {6, 23, "", None},
        {7, 0, "Display_Blur_Range", Pos},
        {7, 11, "padding", None},
        {7, 12, "Shadow_Color", Color},
        {7, 26, "Shadow2_Color", Color},
        {7, 35, "Outer_Corner_Offset", None},
        {7, 36, "", None},
        {8, 0, "Depth_Offset", None},
        {8, 6, "OpacityForBlink", None},
        {8, 7, "", None},
        {9, 0, "Flip_MicroNormal_Y", Neg},
        {9, 5, "Teeth_Edge_Color", Color},
        {9, 6, "Is_Upper_Teeth", Pos},
        {9, 18, "Teeth_Scatter", None},
        {9, 19, "", None},
        {10, 0, "Flip_MicroNormal_Y", Neg},
        {10, 11, "Scatter", None},
        {10, 12, "", None},
        {5, 0, "", None},
        {11, 0, "", None},
        {0, 0, "", None},
    };
    for (const auto& c : cases) {
        // A new object for each row, so a conversion set by an earlier lookup can't show up in
        // this one.
        ParameterConversion conversion;
        EXPECT_EQ(GetKindParameterName(c.index, c.kind, conversion), c.name)
            << "kind " << c.kind << " index " << c.index;
        // The first switch that is set decides the flag, and None means the value is passed on as
        // it is.
        const Flag flag = conversion.boolIfPositive   ? Pos
                          : conversion.boolIfNegative ? Neg
                          : conversion.color          ? Color
                          : conversion.upperQuarter   ? Quarter
                          : conversion.minusOffset    ? Minus
                                                      : None;
        EXPECT_EQ(flag, c.flag) << "kind " << c.kind << " index " << c.index;
    }
}

// One parameter value and the exact float expected from it. The result is held as raw bits, so a
// change in the order or precision of the arithmetic fails even when the printed number looks the
// same.
struct ConvertedCase {
    const char* label;
    uint32_t kind;
    unsigned index;
    hostscene::Float4 value;
    const char* input;
    uint32_t expectBits;  // float inputs
};

class ConvertedParameterTest : public MaterialTest,
                               public ::testing::WithParamInterface<ConvertedCase> {};

// Places the value at its own position by making the array just long enough: index 6 needs seven
// entries. The entries before it are value-initialised and are not looked at.
TEST_P(ConvertedParameterTest, FloatsComeOutBitExact) {
    const ConvertedCase& c = GetParam();
    hostscene::MaterialModel& model = AddMaterial("Mat", c.kind);
    model.parameters.resize(c.index + 1);
    model.parameters[c.index] = c.value;
    Write(0, 1);
    EXPECT_EQ(FloatBits(ValueOf<float>(kShader, c.input)), c.expectBits);
}

// The minus offset takes 0.04 away, so 0.5 becomes 0.46. The scatter scales map 0 to 1 onto the
// upper quarter as 0.75 + 0.25 * x: 0 gives 0.75, 0.5 gives 0.875 and 1 stays 1. The nines in the
// plain case show that a float input reads the first of the four elements, and
// Limbus_UV_Width_Color is such a float despite its name.
INSTANTIATE_TEST_SUITE_P(
    Table, ConvertedParameterTest,
    ::testing::Values(
        ConvertedCase{"microRoughnessMinusOffset",
                      3,
                      6,
                      {0.5f, 0, 0, 0},
                      "Micro_Roughness_Scale",
                      0x3EEB851F},  // 0.46
        ConvertedCase{
            "scatterZero", 3, 15, {0, 0, 0, 0}, "R_Channel_Scatter_Scale", 0x3F400000},  // 0.75
        ConvertedCase{
            "scatterHalf", 4, 36, {0.5f, 0, 0, 0}, "Unmasked_Scatter_Scale", 0x3F600000},  // 0.875
        ConvertedCase{"scatterOne", 2, 18, {1, 0, 0, 0}, "Unmasked_Scatter_Scale", 0x3F800000},
        ConvertedCase{"plain", 6, 10, {1.4f, 9, 9, 9}, "IoR", 0x3FB33333},
        ConvertedCase{
            "limbusIsAFloat", 6, 16, {0.03f, 0.5f, 0.5f, 0}, "Limbus_UV_Width_Color", 0x3CF5C28F}),
    [](const auto& info) { return std::string(info.param.label); });

// The two switch conversions have opposite signs and both treat zero as off: Flip_MicroNormal_Y is
// true for -1 but false for 0 and 1, while Is_Left_Eye is true for 0.5 but false for 0 and -1.
TEST_F(MaterialTest, SwitchesAndColoursFromParameters) {
    const struct {
        uint32_t kind;
        unsigned index;
        float value;
        const char* input;
        bool expect;
    } switches[] = {
        {3, 2, -1, "Flip_MicroNormal_Y", true}, {3, 2, 0, "Flip_MicroNormal_Y", false},
        {3, 2, 1, "Flip_MicroNormal_Y", false}, {6, 4, 0.5f, "Is_Left_Eye", true},
        {6, 4, 0, "Is_Left_Eye", false},        {6, 4, -1, "Is_Left_Eye", false},
    };
    // Adds one material per row in table order, so that row i can be exported as material i below.
    for (const auto& s : switches) {
        hostscene::MaterialModel& model = AddMaterial("Mat", s.kind);
        model.parameters.resize(s.index + 1);
        model.parameters[s.index] = {s.value, 0, 0, 0};
    }
    for (uint32_t i = 0; i < std::size(switches); ++i) {
        // The materials share the name "Mat", so their prims get numbered paths; the path has to
        // come from Write and can't be the fixed kShader.
        const std::string shader = Write(i, 1).GetString() + "/Shader";
        EXPECT_EQ(ValueOf<bool>(shader, switches[i].input), switches[i].expect) << i;
    }
}

// Colour parameters use the first three elements and drop the fourth, while a float such as
// Pupil_Scale uses the first. The eye kind gets no diffuse_color_constant, so its colours come in
// through these parameters.
TEST_F(MaterialTest, EyeColoursTakeThreeFloats) {
    // Sixteen entries fill positions 0 to 15, just enough to reach Iris_Color at 15.
    AddMaterial("Mat", 6).parameters = std::vector<hostscene::Float4>(16, {0.1f, 0.2f, 0.3f, 0.4f});
    Write(0, 3);
    EXPECT_EQ(ValueOf<GfVec3f>(kShader, "Iris_Color"), GfVec3f(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(InputOf(kShader, "Iris_Color").GetTypeName().GetAsToken(), "color3f");
    EXPECT_EQ(ValueOf<float>(kShader, "Pupil_Scale"), 0.1f);
    EXPECT_FALSE(InputOf(kShader, "diffuse_color_constant").IsValid());
}

// The host's array may be longer than the kind's list, and its count may be negative. Neither may
// stop the export of the rest of the shader.
TEST_F(MaterialTest, ParametersPastTheListAndNegativeCountsAreIgnored) {
    AddMaterial("Mat", 3).parameters = std::vector<hostscene::Float4>(25, {0.5f, 0, 0, 0});
    AddMaterial("Neg", 3).parameters = {{0.5f, 0, 0, 0}};
    // Set on the record because the model holds a vector, whose size can't be negative. Taken as
    // an unsigned number, -3 would run far past the single entry.
    Record(1)->parameterCount = -3;
    Write(0, 1);
    Write(1, 1);
    size_t named = 0;
    for (unsigned i = 0; i < 25; ++i) {
        ParameterConversion conversion;
        const std::string name = GetKindParameterName(i, 3, conversion);
        // Empty positions and those past the list have no input to look up, so they are left out
        // of the count.
        if (name.empty()) continue;
        ++named;
        EXPECT_TRUE(InputOf(kShader, name).IsValid()) << name;
    }
    // Kind 3 has positions 0 to 19, of which 5, 12 and 14 are empty: 20 - 3 = 17.
    EXPECT_EQ(named, 17u);
    EXPECT_FALSE(InputOf("/Looks/Neg/Shader", "BaseColorMap_Brightness").IsValid());
    // Shows that the shader was still written with its other inputs, so the missing parameter
    // above comes from the count and not from an export that stopped early.
    EXPECT_TRUE(InputOf("/Looks/Neg/Shader", "subsurface_scale").IsValid());
}

// Inputs that must exist and inputs that must not for one mode and kind. The lists need not be
// complete: an input in neither of them goes unchecked.
struct KindInputsCase {
    const char* label;
    uint32_t mode;
    uint32_t kind;
    std::vector<const char*> present;
    std::vector<const char*> absent;
};

class KindInputsTest : public MaterialTest, public ::testing::WithParamInterface<KindInputsCase> {};

// A single parameter is supplied, so position 0 of the kind's list is filled. That is where
// Display_Blur_Range of kind 7 and Depth_Offset of kind 8 come from.
TEST_P(KindInputsTest, KindDecidesColourOpacityAndSubsurfaceInputs) {
    const KindInputsCase& c = GetParam();
    AddMaterial("Mat", c.kind).parameters = {{0.5f, 0, 0, 0}};
    Write(0, c.mode);
    for (const char* name : c.present) EXPECT_TRUE(InputOf(kShader, name).IsValid()) << name;
    for (const char* name : c.absent) EXPECT_FALSE(InputOf(kShader, name).IsValid()) << name;
}

// Inputs expected together for kind 2, in mode 1 as well as mode 2, and expected to be absent for
// kinds 3 and 4 in the rows that check them.
const std::vector<const char*> kTransmission = {
    "enable_specular_transmission", "subsurface_weight", "subsurface_transmission_color",
    "specular_transmission_color", "subsurface_scattering_color"};
const std::vector<const char*> kLobes = {"roughness_01", "roughness_02", "roughness_lerp"};

// Takes the first list by value and appends to that copy, so the shared constant lists stay
// unchanged and calls can be nested.
std::vector<const char*> Join(std::vector<const char*> a, const std::vector<const char*>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Mode matters as well as kind: kind 2 has geometry_opacity and diffuse_color_constant in mode 1
// but neither in mode 2, where the host's parameter at position 0 is not written either. The
// subsurface and roughness inputs are there in both modes.
INSTANTIATE_TEST_SUITE_P(
    Table, KindInputsTest,
    ::testing::Values(
        KindInputsCase{"skinTransmissive",
                       1,
                       2,
                       Join(Join({"diffuse_color_constant", "geometry_opacity", "subsurface_scale"},
                                 kTransmission),
                            kLobes),
                       {}},
        KindInputsCase{"skin", 3, 3, Join({"diffuse_color_constant", "subsurface_scale"}, kLobes),
                       Join({"geometry_opacity"}, kTransmission)},
        KindInputsCase{"eye",
                       1,
                       6,
                       {"BlendMap2_Strength", "subsurface_scale"},
                       Join({"diffuse_color_constant", "geometry_opacity"}, kLobes)},
        KindInputsCase{"eyeOcclusion",
                       1,
                       7,
                       {"Display_Blur_Range"},
                       {"diffuse_color_constant", "subsurface_scale"}},
        KindInputsCase{"tearline",
                       3,
                       8,
                       {"Depth_Offset"},
                       {"diffuse_color_constant", "subsurface_scale", "geometry_opacity"}},
        KindInputsCase{"teeth", 1, 9, {"diffuse_color_constant", "subsurface_scale"}, kLobes},
        KindInputsCase{
            "omniSurfaceSkinTransmissive",
            2,
            2,
            Join(Join({"subsurface_scale", "geometry_normal_image_flip_g_channel"}, kTransmission),
                 kLobes),
            {"diffuse_color_constant", "geometry_opacity", "BaseColorMap_Brightness",
             "uv_space_index"}},
        KindInputsCase{"omniSurfaceHead", 2, 4, Join({"subsurface_scale"}, kLobes),
                       Join({"BaseColor_Blend2_Strength"}, kTransmission)}),
    [](const auto& info) { return std::string(info.param.label); });

// Follows each subsurface input back to its source, using a different value for each so that
// swapped fields are noticed. Most come from the material, but subsurface_weight comes from the
// writer's context.
TEST_F(MaterialTest, SubsurfaceValuesComeFromTheRecordAndSettings) {
    hostscene::MaterialModel& model = AddMaterial("Mat", 2);
    model.subsurfaceScale = 6.8f;
    model.transmissionColor = {0.8f, 0.3f, 0.2f};
    model.diffuseColor = {0.9f, 0.7f, 0.6f};
    model.roughnessLobes = {0.4f, 0.6f, 0.3f};
    model.opacity = 0.75f;
    AddMaterial("One", 3).subsurfaceScale = 1.0f;
    // Has to be set before Write, which reads it during the export.
    writer.context.sssMdlSubsurfaceWeight = 0.25f;
    Write(0, 1);
    Write(1, 1);
    // The scale is multiplied by 0.1470588, about 1 / 6.8. In float arithmetic 6.8 therefore ends
    // just below 1, at 0.99999988, and 1 gives the factor itself, whose bits are 0x3E169695.
    // Dividing by 6.8 instead could round differently and fail here.
    EXPECT_EQ(FloatBits(ValueOf<float>(kShader, "subsurface_scale")), FloatBits(0.99999988f));
    EXPECT_EQ(FloatBits(ValueOf<float>("/Looks/One/Shader", "subsurface_scale")), 0x3E169695u);
    EXPECT_EQ(ValueOf<float>(kShader, "subsurface_weight"), 0.25f);
    EXPECT_EQ(ValueOf<float>(kShader, "geometry_opacity"), 0.75f);
    EXPECT_TRUE(ValueOf<bool>(kShader, "enable_specular_transmission"));
    EXPECT_EQ(ValueOf<GfVec3f>(kShader, "specular_transmission_color"), GfVec3f(0.8f, 0.3f, 0.2f));
    // The scattering colour is the material's diffuse colour, while the transmission colour above
    // has its own field.
    EXPECT_EQ(ValueOf<GfVec3f>(kShader, "subsurface_scattering_color"), GfVec3f(0.9f, 0.7f, 0.6f));
    EXPECT_EQ(ValueOf<float>(kShader, "roughness_02"), 0.6f);
    EXPECT_EQ(ValueOf<float>(kShader, "roughness_lerp"), 0.3f);
}

}  // namespace
}  // namespace exporter::test

/*
 * Pins which shader inputs a texture fills depending on write mode, material kind and channel,
 * what color space its image gets and which extra values come with it. The table tests put a
 * single texture on a material, call Write and read the shader prim back; one suite checks images
 * and the presence of other inputs, the other checks exact values. Pbr rows cover mode 0,
 * Character rows modes 1 and 3, OmniSurface rows mode 2, and Hair rows cover kind 5 under modes 1
 * and 2. The closing tests call the name lookup functions directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "material/character_shaders.h"
#include "material/material_fixture.h"
#include "material/omni_surface_shader.h"
#include "usd/gf/vec.h"
#include "usd/vt/value.h"

namespace exporter::test {
namespace {

constexpr const char* kShader = "/Looks/Mat/Shader";
constexpr const char* kFile = "tex/map.png";

// One expected asset input and the color space metadata on its attribute, which is where the
// exporter records raw or sRGB.
struct ImageInput {
    const char* name;
    const char* colorSpace;
};

struct TextureCase {
    const char* label;
    uint32_t mode;
    // The labels tie some numbers to names: 2 is transmissive, 3 skin, 4 head, 6 eye, 8 tearline
    // and 9 teeth; 5 has the hair tables.
    uint32_t kind;
    uint32_t channel;
    // In mode 0, for example, slot 0 serves channel 32, slot 1 channel 33, slot 2 channel 37, slot
    // 3 channel 50 and slot 4 channel 48, so slots do not follow channel order.
    int srgbSlot;                         // the slot whose srgb switch is set, -1 for none
    std::vector<ImageInput> images;       // asset inputs holding the file
    std::vector<const char*> companions;  // other inputs the texture writes
    std::vector<const char*> absent;      // inputs that must not be there
    // Last and defaulted, so a row gives it only to try a name the writer rejects. A null pointer
    // stands for a null host name.
    const char* textureName = "Tex";
};

class TextureInputTest : public MaterialTest, public ::testing::WithParamInterface<TextureCase> {};

TEST_P(TextureInputTest, ChannelFeedsTheWritersInputs) {
    const TextureCase& c = GetParam();
    hostscene::MaterialModel& model = AddMaterial("Mat", c.kind);
    // Keeps the null pointer away from the Name constructor that takes a string; the
    // default-constructed Name is the null name.
    const hostscene::Name name = c.textureName ? hostscene::Name(c.textureName) : hostscene::Name();
    model.textures = {
        {name, hostscene::Name(kFile), 0, static_cast<HostTextureChannel>(c.channel)}};
    // The guard must come first, as -1 cast to size_t would index far outside the slots. One
    // switch is set at a time, so an image that follows another slot's switch comes out with the
    // wrong color space.
    if (c.srgbSlot >= 0) model.slots[static_cast<size_t>(c.srgbSlot)].srgb = 1;
    Write(0, c.mode);

    for (const ImageInput& image : c.images) {
        const UsdAttribute input = InputOf(kShader, image.name);
        ASSERT_TRUE(input.IsValid()) << image.name;
        EXPECT_EQ(input.GetTypeName().GetAsToken(), "asset") << image.name;
        EXPECT_EQ(ValueOf<SdfAssetPath>(kShader, image.name).GetAssetPath(), kFile) << image.name;
        EXPECT_EQ(input.GetColorSpace(), image.colorSpace) << image.name;
    }
    for (const char* name : c.companions) EXPECT_TRUE(InputOf(kShader, name).IsValid()) << name;
    for (const char* name : c.absent) EXPECT_FALSE(InputOf(kShader, name).IsValid()) << name;
    // No asset input beyond the expected images.
    size_t assets = 0;
    // The loop above proves that the expected images exist, the count proves that there are no
    // others. With an empty list, as in "unmappedChannel", it is the check that the texture wrote
    // no image.
    for (const std::string& name : InputNames(kShader))
        if (InputOf(kShader, name).GetTypeName().GetAsToken() == "asset") ++assets;
    EXPECT_EQ(assets, c.images.size());
}

// In mode 0 the color space follows the switch of the channel's slot, even for normal and
// occlusion maps: channel 32 is raw in "diffuseRaw" and sRGB once slot 0 is set. A texture whose
// name is not a valid identifier is skipped together with its strength input, be it "1Tex", "my
// tex" or null, whereas the preview network repairs such names. The emissive color is written
// along with an emissive map, not with a diffuse one.
INSTANTIATE_TEST_SUITE_P(
    Pbr, TextureInputTest,
    ::testing::Values(
        TextureCase{"diffuseRaw",
                    0,
                    0,
                    32,
                    -1,
                    {{"diffuse_texture", "raw"}},
                    {"diffuse_texture_strength"},
                    {}},
        TextureCase{"diffuseSrgb", 0, 0, 32, 0, {{"diffuse_texture", "sRGB"}}, {}, {}},
        TextureCase{
            "opacity", 0, 0, 33, 1, {{"opacity_texture", "sRGB"}}, {"opacity_map_strength"}, {}},
        TextureCase{"blend",
                    0,
                    0,
                    34,
                    -1,
                    {{"blend_map", "raw"}},
                    {"blend_map_strength", "blend_map_mode"},
                    {}},
        TextureCase{"normal",
                    0,
                    3,
                    37,
                    2,
                    {{"normalmap_texture", "sRGB"}},
                    {"normal_map_strength", "flip_normal_y"},
                    {}},
        TextureCase{"emissive",
                    0,
                    0,
                    38,
                    -1,
                    {{"emissive_texture", "raw"}},
                    {"emissive_map_strength", "emissive_color"},
                    {}},
        TextureCase{"metallic", 0, 0, 48, 4, {{"metallic_texture", "sRGB"}}, {}, {}},
        TextureCase{"roughness", 0, 0, 49, -1, {{"reflectionroughness_texture", "raw"}}, {}, {}},
        TextureCase{"occlusion", 0, 0, 50, 3, {{"ao_texture", "sRGB"}}, {}, {}},
        TextureCase{"tearlineNormalIgnored", 0, 8, 92, -1, {}, {}, {}},
        TextureCase{"unmappedChannel", 0, 0, 35, -1, {}, {}, {}},
        TextureCase{"noEmissiveColorWithoutMap",
                    0,
                    0,
                    32,
                    -1,
                    {{"diffuse_texture", "raw"}},
                    {},
                    {"emissive_color"}},
        TextureCase{
            "digitFirstNameSkipped", 0, 0, 32, -1, {}, {}, {"diffuse_texture_strength"}, "1Tex"},
        TextureCase{
            "blankInNameSkipped", 0, 0, 32, -1, {}, {}, {"diffuse_texture_strength"}, "my tex"},
        TextureCase{
            "nullNameSkipped", 0, 0, 32, -1, {}, {}, {"diffuse_texture_strength"}, nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

// Here the kind decides as much as the channel. Channel 33 fills the color image for kind 3, raw
// even with the switch set, but the plain opacity image for kind 2, which follows the switch.
// Channel 32 feeds two inputs for the head and one for the transmissive kind. Occlusion maps reach
// kind 9 but not kinds 3 and 4. Of the kind-specific maps listed, the sclera is the one in sRGB
// without a switch. Labels such as "normal" recur in other tables; the prefix, here Character,
// keeps the full test names apart.
INSTANTIATE_TEST_SUITE_P(
    Character, TextureInputTest,
    ::testing::Values(
        TextureCase{"skinOpacityIsRawColorImage",
                    1,
                    3,
                    33,
                    1,
                    {{"geometry_opacity_color_image", "raw"}},
                    {},
                    {}},
        TextureCase{
            "transmissiveOpacity", 1, 2, 33, 1, {{"geometry_opacity_image", "sRGB"}}, {}, {}},
        TextureCase{"headDiffuse",
                    3,
                    4,
                    32,
                    0,
                    {{"diffuse_reflection_color_image", "sRGB"},
                     {"subsurface_transmission_color_image", "sRGB"}},
                    {"diffuse_reflection_weight"},
                    {}},
        TextureCase{"transmissiveDiffuse",
                    1,
                    2,
                    32,
                    -1,
                    {{"diffuse_reflection_color_image", "raw"}},
                    {"diffuse_reflection_weight"},
                    {"subsurface_transmission_color_image"}},
        TextureCase{"normal",
                    1,
                    6,
                    37,
                    -1,
                    {{"geometry_normal_image", "raw"}},
                    {"geometry_normal_strength", "geometry_normal_image_flip_g_channel"},
                    {}},
        TextureCase{
            "emissive", 1, 9, 38, 7, {{"emission_color_image", "sRGB"}}, {"emission_weight"}, {}},
        TextureCase{"blend",
                    1,
                    4,
                    34,
                    -1,
                    {{"blend_map", "raw"}},
                    {"blend_map_strength", "blend_map_mode"},
                    {}},
        TextureCase{"metallic", 1, 7, 48, 4, {{"metalness_image", "sRGB"}}, {}, {}},
        TextureCase{
            "roughness", 1, 8, 49, -1, {{"specular_reflection_roughness_image", "raw"}}, {}, {}},
        TextureCase{"skinOcclusionNone", 1, 3, 50, 3, {}, {}, {}},
        TextureCase{"headOcclusionNone", 1, 4, 50, 3, {}, {}, {}},
        TextureCase{"teethOcclusion", 1, 9, 50, 3, {{"ao_image", "sRGB"}}, {}, {}},
        TextureCase{"eyeScleraIsSrgb", 1, 6, 63, -1, {{"tx2d_Sclera", "sRGB"}}, {}, {}},
        TextureCase{
            "skinMicroNormalMaskIsRaw", 1, 3, 63, -1, {{"micro_normal_mask_image", "raw"}}, {}, {}},
        TextureCase{
            "headMouthMask", 3, 4, 54, -1, {{"Mouth_Cavity_Mask_and_AO_Image", "raw"}}, {}, {}},
        TextureCase{"tearlineNormal", 1, 8, 92, -1, {{"tx2d_Normal", "raw"}}, {}, {}},
        TextureCase{"skinTearlineNormalNone", 1, 3, 92, -1, {}, {}, {}},
        TextureCase{"channel62None", 1, 4, 62, -1, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// Mode 2 fixes the color space by channel and ignores the switches: diffuse is sRGB with none set,
// and the normal map stays raw with slot 2 set. The images come without the strength inputs that
// the Character rows expect. Kind 2 gets an occlusion image, kind 3 gets none, and the metallic
// channel has no input.
INSTANTIATE_TEST_SUITE_P(
    OmniSurface, TextureInputTest,
    ::testing::Values(
        TextureCase{"diffuseAlwaysSrgb",
                    2,
                    3,
                    32,
                    -1,
                    {{"diffuse_reflection_color_image", "sRGB"},
                     {"subsurface_transmission_color_image", "sRGB"}},
                    {},
                    {"diffuse_reflection_weight"}},
        TextureCase{"normalRawDespiteSwitch",
                    2,
                    4,
                    37,
                    2,
                    {{"geometry_normal_image", "raw"}},
                    {},
                    {"geometry_normal_strength"}},
        TextureCase{"metallicNone", 2, 3, 48, -1, {}, {}, {}},
        TextureCase{
            "subsurfaceWeightMap", 2, 2, 55, -1, {{"subsurface_weight_image", "raw"}}, {}, {}},
        TextureCase{"kindSpecificNone", 2, 4, 54, -1, {}, {}, {}},
        TextureCase{"blendWithoutStrength",
                    2,
                    3,
                    34,
                    -1,
                    {{"blend_map", "raw"}},
                    {},
                    {"blend_map_strength", "blend_map_mode"}},
        TextureCase{"transmissiveOcclusion", 2, 2, 50, -1, {{"ao_image", "raw"}}, {}, {}},
        TextureCase{"skinOcclusionNone", 2, 3, 50, -1, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// The table mixes modes 1 and 2, since kind 5 gets hair inputs under both. The color spaces follow
// the switches again, and a diffuse map fills the base color as well as the diffuse reflection.
// Opacity and roughness maps bring an alpha mode with them. Metallic, occlusion and blend maps
// have no hair input.
INSTANTIATE_TEST_SUITE_P(
    Hair, TextureInputTest,
    ::testing::Values(
        TextureCase{"diffuse",
                    1,
                    5,
                    32,
                    0,
                    {{"base_color_image", "sRGB"}, {"diffuse_reflection_color_image", "sRGB"}},
                    {"diffuse_reflection_weight"},
                    {}},
        TextureCase{"opacity",
                    2,
                    5,
                    33,
                    -1,
                    {{"geometry_opacity_image", "raw"}},
                    {"enable_opacity", "geometry_opacity", "geometry_opacity_image_alpha_mode"},
                    {}},
        TextureCase{"normal",
                    1,
                    5,
                    37,
                    2,
                    {{"geometry_normal_image", "sRGB"}},
                    {"geometry_normal_strength", "geometry_normal_image_flip_g_channel"},
                    {}},
        TextureCase{
            "emissive", 1, 5, 38, -1, {{"emission_color_image", "raw"}}, {"emission_weight"}, {}},
        TextureCase{"roughness",
                    1,
                    5,
                    49,
                    5,
                    {{"specular_reflection_roughness_image", "sRGB"}},
                    {"specular_reflection_roughness_image_alpha_mode"},
                    {}},
        TextureCase{"metallicNone", 1, 5, 48, -1, {}, {}, {}},
        TextureCase{"occlusionNone", 1, 5, 50, -1, {}, {}, {}},
        TextureCase{"blendNone", 1, 5, 34, -1, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

struct CompanionCase {
    const char* label;
    uint32_t mode;
    uint32_t kind;
    uint32_t channel;
    // The record's integer, which becomes a bool: 1 and 2 give true, 0 and -1 give false.
    int32_t flipNormalY;
    std::vector<std::pair<const char*, VtValue>> inputs;  // name, exact type and value
};

class CompanionValueTest : public MaterialTest,
                           public ::testing::WithParamInterface<CompanionCase> {};

// Every slot has its own strength, so a companion reading the wrong slot shows.
TEST_P(CompanionValueTest, CompanionsCarryTheRecordsValues) {
    const CompanionCase& c = GetParam();
    hostscene::MaterialModel& model = AddMaterial("Mat", c.kind);
    model.textures = {{hostscene::Name("Tex"), hostscene::Name(kFile), 0,
                       static_cast<HostTextureChannel>(c.channel)}};
    // Slot n gets 1.5 + n: slot 0 gives 1.5, slot 2 gives 3.5, slot 8 gives 9.5. An expected 8.5
    // for the emissive strength therefore points to slot 7 and no other.
    for (size_t slot = 0; slot < model.slots.size(); ++slot)
        model.slots[slot].strength = 1.5f + static_cast<float>(slot);
    model.blendMapMode = 3;
    model.flipNormalY = c.flipNormalY;
    model.emissiveColor = {0.25f, 0.5f, 0.75f};
    model.opacity = 0.375f;
    // The settings belong to the writer's context, not to the material, so they must be in place
    // before Write. The numbers are exact in binary, which lets the rows compare with plain
    // equality.
    HairMaterialSettings& hair = writer.context.hairSettings;
    hair.melanin_concentration = 0.125f;
    hair.base_color_weight = 0.75f;
    hair.diffuse_reflection_weight = 0.625f;
    hair.specular_reflection_roughness = 0.25f;
    hair.specular_reflection_anisotropic_roughness = false;
    hair.specular_reflection_azimuthal_roughness = 0.875f;
    hair.specular_reflection_shift = 12.5f;
    Write(0, c.mode);
    for (const auto& [name, expected] : c.inputs) {
        VtValue value;
        // Not fatal: a missing input leaves the value empty, so the next check fails as well and
        // the remaining inputs of the row are still tested.
        EXPECT_TRUE(InputOf(kShader, name).Get(&value)) << name;
        // VtValue equality compares the held type too, so 3 as an int does not match 3.0f.
        EXPECT_TRUE(value == expected) << name;
    }
}

const VtValue kOn(true);
const VtValue kOff(false);
const VtValue kModeSeven(7);

// The diffuse weight has two sources: the character rows take 1.5 from slot 0, while hair takes
// 0.625 from the hair settings. Hair normal and emissive strengths still come from the slots. The
// "hairSettings" row uses channel 35 to show that the settings are written without a diffuse or
// roughness map.
INSTANTIATE_TEST_SUITE_P(
    Table, CompanionValueTest,
    ::testing::Values(
        CompanionCase{"pbrDiffuse", 0, 0, 32, 0, {{"diffuse_texture_strength", VtValue(1.5f)}}},
        CompanionCase{"pbrOpacity", 0, 0, 33, 0, {{"opacity_map_strength", VtValue(2.5f)}}},
        CompanionCase{"pbrBlend",
                      0,
                      0,
                      34,
                      0,
                      {{"blend_map_strength", VtValue(9.5f)}, {"blend_map_mode", VtValue(3)}}},
        CompanionCase{"pbrNormalFlipped",
                      0,
                      0,
                      37,
                      1,
                      {{"normal_map_strength", VtValue(3.5f)}, {"flip_normal_y", kOn}}},
        CompanionCase{"pbrNormalZero", 0, 0, 37, 0, {{"flip_normal_y", kOff}}},
        CompanionCase{"pbrNormalNegative", 0, 0, 37, -1, {{"flip_normal_y", kOff}}},
        CompanionCase{"pbrEmissive",
                      0,
                      0,
                      38,
                      0,
                      {{"emissive_map_strength", VtValue(8.5f)},
                       {"emissive_color", VtValue(GfVec3f(0.25f, 0.5f, 0.75f))}}},
        CompanionCase{
            "characterDiffuse", 1, 3, 32, 0, {{"diffuse_reflection_weight", VtValue(1.5f)}}},
        CompanionCase{"characterBlend",
                      1,
                      4,
                      34,
                      0,
                      {{"blend_map_strength", VtValue(9.5f)}, {"blend_map_mode", VtValue(3)}}},
        CompanionCase{"characterNormalFlipped",
                      3,
                      6,
                      37,
                      2,
                      {{"geometry_normal_strength", VtValue(3.5f)},
                       {"geometry_normal_image_flip_g_channel", kOn}}},
        CompanionCase{"characterNormalNegative",
                      1,
                      9,
                      37,
                      -1,
                      {{"geometry_normal_image_flip_g_channel", kOff}}},
        CompanionCase{"characterEmissive", 1, 10, 38, 0, {{"emission_weight", VtValue(8.5f)}}},
        CompanionCase{"hairDiffuse", 1, 5, 32, 0, {{"diffuse_reflection_weight", VtValue(0.625f)}}},
        CompanionCase{"hairOpacity",
                      2,
                      5,
                      33,
                      0,
                      {{"enable_opacity", kOn},
                       {"geometry_opacity", VtValue(0.375f)},
                       {"geometry_opacity_image_alpha_mode", kModeSeven}}},
        CompanionCase{"hairNormal",
                      1,
                      5,
                      37,
                      1,
                      {{"geometry_normal_strength", VtValue(3.5f)},
                       {"geometry_normal_image_flip_g_channel", kOn}}},
        CompanionCase{"hairEmissive", 1, 5, 38, 0, {{"emission_weight", VtValue(8.5f)}}},
        CompanionCase{"hairRoughness",
                      1,
                      5,
                      49,
                      0,
                      {{"specular_reflection_roughness_image_alpha_mode", kModeSeven}}},
        CompanionCase{"hairSettings",
                      1,
                      5,
                      35,
                      0,
                      {{"melanin_concentration", VtValue(0.125f)},
                       {"base_color_weight", VtValue(0.75f)},
                       {"specular_reflection_roughness", VtValue(0.25f)},
                       {"specular_reflection_anisotropic_roughness", kOff},
                       {"specular_reflection_azimuthal_roughness", VtValue(0.875f)},
                       {"specular_reflection_shift", VtValue(12.5f)}}}),
    [](const auto& info) { return std::string(info.param.label); });

// The counterpart of the "hairRoughness" row, which leaves this setting as it is and expects the
// alpha mode. With the connection off the alpha mode must go too, since it describes an image that
// is no longer there.
TEST_F(MaterialTest, HairRoughnessMapFollowsTheSettings) {
    AddMaterial("Mat", 5).textures = {
        {hostscene::Name("Rough"), hostscene::Name(kFile), 0, HostTextureChannel::Roughness}};
    writer.context.hairSettings.connect_roughness_map = false;
    Write(0, 1);
    EXPECT_FALSE(InputOf(kShader, "specular_reflection_roughness_image").IsValid());
    EXPECT_FALSE(InputOf(kShader, "specular_reflection_roughness_image_alpha_mode").IsValid());
}

// Channel 32 on kind 4 fills two inputs, and both must move to the second file; a mix of first and
// second would mean that only one was overwritten.
TEST_F(MaterialTest, TheLaterTextureOfAChannelWins) {
    AddMaterial("Mat", 4).textures = {
        {hostscene::Name("First"), hostscene::Name("first.png"), 0, HostTextureChannel::Diffuse},
        {hostscene::Name("Second"), hostscene::Name("second.png"), 0, HostTextureChannel::Diffuse}};
    Write(0, 1);
    for (const char* name :
         {"diffuse_reflection_color_image", "subsurface_transmission_color_image"})
        EXPECT_EQ(ValueOf<SdfAssetPath>(kShader, name).GetAssetPath(), "second.png") << name;
}

// Backslashes, the blank, the ".." and the upper-case extension must all survive, so no slash
// conversion, path cleanup or case folding may happen on the way. GetAssetPath returns the
// authored path, not a resolved one.
TEST_F(MaterialTest, TexturePathsReachTheInputUnchanged) {
    AddMaterial("Mat", 0).textures = {{hostscene::Name("Tex"),
                                       hostscene::Name("..\\tex\\Skin Map.PNG"), 0,
                                       HostTextureChannel::Diffuse}};
    Write(0, 0);
    EXPECT_EQ(ValueOf<SdfAssetPath>(kShader, "diffuse_texture").GetAssetPath(),
              "..\\tex\\Skin Map.PNG");
}

// The character modules' names for the kind-specific maps, mixed case as the modules spell them.
TEST(CharacterTextureNames, KindSpecificMapsUseTheModulesNames) {
    // Channels in this range are reused between kinds: 57 is a mask image for kind 4, an iris
    // normal map for kind 6 and an eye occlusion map for kind 7. The lookup therefore needs both
    // numbers. Spelling and case must match exactly, because the result serves as the name of the
    // shader input.
    const struct {
        uint32_t channel;
        uint32_t kind;
        const char* name;
    } cases[] = {
        {52, 4, "specular_reflection_weight_image"},
        {52, 3, ""},
        {53, 2, "specular_transmission_weight_image"},
        {53, 4, "specular_transmission_weight_image"},
        {54, 2, "rgba_area_mask_image"},
        {54, 4, "Mouth_Cavity_Mask_and_AO_Image"},
        {55, 3, "subsurface_weight_image"},
        {56, 4, "micro_normal_image"},
        {57, 4, "Cheek_Fore_UpperLip_Chin_Mask_Image"},
        {57, 6, "tx2d_Iris_Normal"},
        {57, 7, "tx2d_Eye_Occlusion"},
        {58, 4, "Ear_Neck_Mask_Image"},
        {58, 6, "tx2d_Sclera_Normal"},
        {59, 4, "Nose_Mouth_UpperInnerLid_Mask_Image"},
        {59, 6, "tx2d_Iris_Displacement"},
        {59, 9, "tx2d_MicroNormal"},
        {59, 10, "tx2d_MicroNormal"},
        {60, 4, "BaseColor_Blend2_Image"},
        {60, 6, "tx2d_EyeBlendMap2"},
        {60, 10, "tx2d_Gradient_AO"},
        {61, 4, "NormalMap_Blend_Image"},
        {61, 6, "tx2d_Inner_Iris_Mask"},
        {61, 9, "tx2d_Gums_Mask"},
        {61, 10, ""},
        {62, 4, ""},
        {63, 3, "micro_normal_mask_image"},
        {63, 6, "tx2d_Sclera"},
        {63, 8, ""},
        {92, 8, "tx2d_Normal"},
        {92, 6, ""},
        {33, 6, "geometry_opacity_color_image"},
        {50, 7, ""},
        {57, 0, ""},
        {32, 12, "diffuse_reflection_color_image"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetCharacterTextureInputName(c.channel, c.kind), c.name)
            << "channel " << c.channel << " kind " << c.kind;
}

// Takes channel and kind, like the character lookup. Occlusion depends on the kind: channel 50
// gives "ao_image" for kind 2, in line with the "transmissiveOcclusion" row, but not for kind 4.
// Roughness keeps the character name.
TEST(OmniSurfaceTextureNames, BaseNamesWithTwoChanges) {
    EXPECT_EQ(GetOmniSurfaceTextureInputName(55, 3), "subsurface_weight_image");
    EXPECT_EQ(GetOmniSurfaceTextureInputName(48, 3), "");
    EXPECT_EQ(GetOmniSurfaceTextureInputName(49, 4), "specular_reflection_roughness_image");
    EXPECT_EQ(GetOmniSurfaceTextureInputName(50, 2), "ao_image");
    EXPECT_EQ(GetOmniSurfaceTextureInputName(50, 4), "");
}

}  // namespace
}  // namespace exporter::test

/*
 * Feeds the material writer null arrays and awkward texture paths, then checks what it leaves out
 * and what it still writes. The null-array tests change the laid-out record between the last model
 * edit and the write; the path tests use bytes and quotes that are hard to put in a text layer. A
 * last test compares the addresses that several threads get from the token tables and pins the
 * tables' sizes and some positions.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "material/material_fixture.h"
#include "material/material_tokens.h"
#include "support/usd_check.h"

namespace exporter::test {
namespace {

using hostscene::Name;

constexpr const char* kShader = "/Looks/Mat/Shader";

struct NullArrayCase {
    const char* label;
    uint32_t mode;
    uint32_t kind;
    // Runs on the laid-out record, because a model's vector can be empty but not null.
    void (*bend)(HostMaterial&);
    std::vector<const char*> written;  // the rest of the material
    std::vector<const char*> absent;   // what the null array would have given
};

class NullArrayTest : public MaterialTest, public ::testing::WithParamInterface<NullArrayCase> {};

TEST_P(NullArrayTest, ANullArrayReadsEmptyAndTheRestIsWritten) {
    const NullArrayCase& c = GetParam();
    hostscene::MaterialModel& model = AddMaterial("Mat", c.kind);
    model.textures = {{Name("Tex"), Name("d.png"), 0, HostTextureChannel::Diffuse}};
    model.parameters = std::vector<hostscene::Float4>(5, {0.5f, 0, 0, 0});
    model.keyFrames = {0, 10};
    model.opacityKeys = {1.0f, 0.5f};
    model.diffuseColorKeys = {{1, 0, 0}, {0, 1, 0}};
    model.diffuseStrengthKeys = {1.0f, 0.5f};
    // Must follow the last model edit: Record builds the scene here, and Write uses that same
    // build.
    c.bend(*Record(0));
    // The path is checked first because a material that wasn't written would satisfy the whole
    // `absent` list.
    ASSERT_EQ(Write(0, c.mode), SdfPath("/Looks/Mat"));
    for (const char* name : c.written) EXPECT_TRUE(InputOf(kShader, name).IsValid()) << name;
    for (const char* name : c.absent) EXPECT_FALSE(InputOf(kShader, name).IsValid()) << name;
}

void NullTextures(HostMaterial& m) { m.textures = nullptr; }
void NullParameters(HostMaterial& m) { m.parameters = nullptr; }
void NullOpacityKeys(HostMaterial& m) { m.opacityKeys = nullptr; }
void NullKeyFrames(HostMaterial& m) { m.keyFrames = nullptr; }

// With kind 3 in mode 1, subsurface_scale outlasts both missing textures and missing parameters,
// so it depends on neither array. The last two cases show that opacity_multiplier needs the keys
// and the frames: taking away either one removes it.
INSTANTIATE_TEST_SUITE_P(
    Table, NullArrayTest,
    ::testing::Values(
        NullArrayCase{"textures",
                      1,
                      3,
                      NullTextures,
                      {"diffuse_color_constant", "BaseColorMap_Brightness", "subsurface_scale"},
                      {"diffuse_reflection_color_image", "diffuse_reflection_weight"}},
        NullArrayCase{"parameters",
                      1,
                      3,
                      NullParameters,
                      {"diffuse_reflection_color_image", "subsurface_scale"},
                      {"BaseColorMap_Brightness", "BaseColorMap_Saturation"}},
        NullArrayCase{"opacityKeys",
                      0,
                      0,
                      NullOpacityKeys,
                      {"diffuse_texture", "diffuse_color_constant"},
                      {"opacity_multiplier"}},
        NullArrayCase{"keyFrames",
                      0,
                      0,
                      NullKeyFrames,
                      {"diffuse_texture", "diffuse_texture_strength", "diffuse_color_constant"},
                      {"opacity_multiplier"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MaterialTest, NullKeyFramesLeaveEveryInputUnanimated) {
    hostscene::MaterialModel& model = AddMaterial("Mat", 5);
    model.keyFrames = {0, 10};
    model.diffuseColorKeys = {{1, 0, 0}, {0, 1, 0}};
    // Differs from both keys, so the value read back shows that the constant was used.
    model.diffuseColor = {0.2f, 0.2f, 0.2f};
    Record(0)->keyFrames = nullptr;
    Write(0, 1);
    EXPECT_EQ(LayerText().find("timeSamples"), std::string::npos);
    EXPECT_EQ(ValueOf<GfVec3f>(kShader, "base_color"), GfVec3f(0.2f, 0.2f, 0.2f));
}

TEST_F(MaterialTest, PathsWithControlCharactersAreSkippedLikeNullPaths) {
    // Both materials are added before the first Write, which fixes the table; "Mdl" is index 0 and
    // "Preview" index 1.
    for (uint32_t mode : {0u, 4u}) {
        // 0x01 and 0x7F are control characters and 0xFF never occurs in UTF-8. A hex escape runs
        // on through every hex digit that follows, so the letter after it must not be a to f.
        AddMaterial(mode == 0 ? "Mdl" : "Preview", 0).textures = {
            {Name("Bad"), Name("tex/\x01skin.png"), 0, HostTextureChannel::Diffuse},
            {Name("Del"), Name("tex/\x7Fskin.png"), 0, HostTextureChannel::Opacity},
            {Name("Utf"), Name("tex/\xFFskin.png"), 0, HostTextureChannel::Metallic},
            {Name("Good"), Name("tex/rough.png"), 0, HostTextureChannel::Roughness}};
    }
    Write(0, 0);
    Write(1, 4);
    EXPECT_FALSE(InputOf("/Looks/Mdl/Shader", "diffuse_texture").IsValid());
    EXPECT_FALSE(InputOf("/Looks/Mdl/Shader", "diffuse_texture_strength").IsValid());
    EXPECT_FALSE(InputOf("/Looks/Mdl/Shader", "opacity_texture").IsValid());
    EXPECT_FALSE(InputOf("/Looks/Mdl/Shader", "metallic_texture").IsValid());
    // The usable entry comes last, so it also shows that a skipped one doesn't end the reading of
    // the textures.
    EXPECT_TRUE(InputOf("/Looks/Mdl/Shader", "reflectionroughness_texture").IsValid());
    for (const char* prim : {"Bad", "Del", "Utf"})
        EXPECT_FALSE(PrimAt(std::string("/Looks/Preview/") + prim).IsValid()) << prim;
    EXPECT_TRUE(PrimAt("/Looks/Preview/Good").IsValid());
}

TEST_F(MaterialTest, HostTextReachesRealUsdUnchanged) {
    SKIP_WITHOUT_USD_CHECK();
    AddMaterial("Mat", 0).textures = {
        {Name("Tex"), Name("C:\\Tex\\a@b \"quoted\" it's.png"), 0, HostTextureChannel::Diffuse},
        {Name("Odd"), Name("tex/odd\tname.png"), 0, HostTextureChannel::Opacity}};
    // With the preview surface added, the same path lands in two places, the shader's
    // diffuse_texture and the texture prim's file, which gives the two lines sought below.
    Write(0, 0, true);
    const test_support::UsdCheckResult result =
        test_support::RunUsdCheckOnText(LayerText(), {"--strict"});
    ASSERT_EQ(result.status, 0) << result.errors << "\n" << LayerText();
    // Real USD writes back what it read: a path holding '@' quoted with triple '@',
    // everything else byte for byte; the tab makes the second path unwritable.
    for (const char* line :
         {"asset inputs:diffuse_texture = @@@C:\\Tex\\a@b \"quoted\" it's.png@@@ (",
          "asset inputs:file = @@@C:\\Tex\\a@b \"quoted\" it's.png@@@\n"}) {
        EXPECT_NE(result.output.find(line), std::string::npos) << line << "\n" << result.output;
    }
    EXPECT_EQ(result.output.find("Odd"), std::string::npos) << result.output;
}

template <class Table>
void ExpectOneTableForAllThreads(const TokenTableAccessor<Table>& accessor) {
    std::vector<const Table*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // Each thread writes only its own element, so no lock is needed once all are joined before the
    // reads; `i` is captured by value because the loop goes on changing it.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, &accessor, i] { seen[i] = &accessor.Get(); });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(std::set<const Table*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_EQ(seen.front(), &accessor.Get());
}

TEST(MaterialTokenTables, CreatedOnceAndListedInOrder) {
    ExpectOneTableForAllThreads(ShaderTokens);
    ExpectOneTableForAllThreads(MdlInputTokens);
    ExpectOneTableForAllThreads(PreviewSurfaceTokens);
    ExpectOneTableForAllThreads(TextureTransformTokens);

    // Positions count from 0: 13 is the fourteenth token and back() is 54 of 55. An added token
    // changes the size and shifts those after it, so both checks need updating together. The size
    // is asserted first because indexing past the end is undefined.
    const std::vector<TfToken>& mdl = MdlInputTokens->allTokens;
    ASSERT_EQ(mdl.size(), 55u);
    EXPECT_EQ(mdl.front(), "enable_specular_transmission");
    EXPECT_EQ(mdl[13], "out");
    EXPECT_EQ(mdl.back(), "roughness_02");
    const std::vector<TfToken>& preview = PreviewSurfaceTokens->allTokens;
    ASSERT_EQ(preview.size(), 20u);
    EXPECT_EQ(preview[15], "UsdPrimvarReader_float2");
    const std::vector<TfToken>& transforms = TextureTransformTokens->allTokens;
    ASSERT_EQ(transforms.size(), 25u);
    EXPECT_EQ(transforms[21], "blend_uv_translate");
    EXPECT_EQ(transforms.back(), "uv_space_index");
    EXPECT_EQ(ShaderTokens->allTokens, std::vector<TfToken>{TfToken("Shader")});
}

}  // namespace
}  // namespace exporter::test

/*
 * Pins which shader prims a material gets from its mode and kind, and which MDL module each one
 * names. The main table exports a material through Write and inspects the prims, their outputs and
 * connections; further tests call single shader writers or the module lookup directly, to reach
 * choices that the dispatch doesn't make. The last fixture tests cover prim naming and records
 * that must leave the stage untouched.
 */
#include <gtest/gtest.h>

#include "material/character_shaders.h"
#include "material/material_fixture.h"
#include "material/material_stage_writer.h"
#include "usd/usdShade/shader.h"

namespace exporter::test {
namespace {

// One mode and kind with the prims expected from them. A null file means that the MDL shader must
// be absent, not that it goes unchecked.
struct DispatchCase {
    const char* label;
    uint32_t mode;
    uint32_t kind;
    bool addPreviewSurface;
    const char* file;  // the MDL shader's source asset; null: no "Shader" prim
    const char* subIdentifier;
    bool cutoutOff;  // "enable_opacity_cutout" = false written
    bool preview;    // a "PreviewSurface" prim
};

class DispatchTest : public MaterialTest, public ::testing::WithParamInterface<DispatchCase> {};

// Checks the choice of shader from both sides: the expected prims are there and the others are
// not.
TEST_P(DispatchTest, ModeAndKindChooseTheShaderPrims) {
    const DispatchCase& c = GetParam();
    hostscene::MaterialModel& model = AddMaterial("Mat", c.kind);
    // Each case gets a texture, a parameter and opacity keys, so the choice of shader is tested on
    // a material with content and not on an empty one.
    model.textures = {
        {hostscene::Name("Tex"), hostscene::Name("t.png"), 0, HostTextureChannel::Diffuse}};
    model.parameters = {{1, 0, 0, 0}};
    model.keyFrames = {0, 10};
    model.opacityKeys = {1.0f, 0.5f};
    // Asserted because the lookups below use this fixed path.
    ASSERT_EQ(Write(0, c.mode, c.addPreviewSurface), SdfPath("/Looks/Mat"));

    const UsdShadeShader shader(PrimAt("/Looks/Mat/Shader"));
    EXPECT_EQ(static_cast<bool>(shader), c.file != nullptr);
    if (c.file != nullptr) {
        SdfAssetPath file;
        TfToken subIdentifier;
        EXPECT_TRUE(shader.GetSourceAsset(&file, TfToken("mdl")));
        EXPECT_TRUE(shader.GetSourceAssetSubIdentifier(&subIdentifier, TfToken("mdl")));
        EXPECT_EQ(file.GetAssetPath(), c.file);
        EXPECT_EQ(subIdentifier, c.subIdentifier);
        EXPECT_EQ(shader.GetImplementationSource(), "sourceAsset");
        // The three MDL outputs of the material have to lead to the same output of the one shader,
        // and to nothing else.
        for (const char* output :
             {"outputs:mdl:surface", "outputs:mdl:displacement", "outputs:mdl:volume"}) {
            SdfPathVector sources;
            PrimAt("/Looks/Mat").GetAttribute(TfToken(output)).GetConnections(&sources);
            EXPECT_EQ(sources, SdfPathVector{SdfPath("/Looks/Mat/Shader.outputs:out")}) << output;
        }
    }
    const UsdAttribute cutout = InputOf("/Looks/Mat/Shader", "enable_opacity_cutout");
    // When the cutout is not to be switched off, the input must be missing altogether; a written
    // value of true would fail too.
    EXPECT_EQ(cutout.IsValid(), c.cutoutOff);
    if (c.cutoutOff) {
        EXPECT_FALSE(ValueOf<bool>("/Looks/Mat/Shader", "enable_opacity_cutout"));
    }

    // The preview prim comes either from the addPreviewSurface flag or from a mode that has no MDL
    // shader, and asking for both still gives one.
    EXPECT_EQ(PrimAt("/Looks/Mat/PreviewSurface").IsValid(), c.preview);
    SdfPathVector universal;
    // The plain surface output belongs to the preview shader. Without a preview it must have no
    // source, even though the MDL outputs are connected.
    PrimAt("/Looks/Mat").GetAttribute(TfToken("outputs:surface")).GetConnections(&universal);
    EXPECT_EQ(universal.size(), c.preview ? 1u : 0u);
}

// The module that many rows share, as it also serves kinds for which a mode has no shader of its
// own.
constexpr const char* kPbr = "Materials/OmniZandrel_PBR.mdl";

// Modes 1 and 3 differ for skin, head and hair but agree on the eye and the cornea. Mode 2 has
// shaders for skin, head and hair, while its eye and cornea rows fall back to the PBR module. Mode
// 0 ignores the kind in the hair row. Modes 4, 7 and 0xFFFFFFFF all end in the preview alone, so
// an unknown mode still gives a material. The cutout is switched off where mode 1 falls back to
// PBR, for kinds 0 and 12, but not where mode 0 uses the same module.
INSTANTIATE_TEST_SUITE_P(
    Table, DispatchTest,
    ::testing::Values(
        DispatchCase{"pbrPlain", 0, 0, false, kPbr, "OmniZDPbr", false, false},
        DispatchCase{"pbrHair", 0, 5, false, kPbr, "OmniZDPbr", false, false},
        DispatchCase{"characterPlainCutoutOff", 1, 0, false, kPbr, "OmniZDPbr", true, false},
        DispatchCase{"characterKind12CutoutOff", 1, 12, false, kPbr, "OmniZDPbr", true, false},
        DispatchCase{"characterSkinTransmissive", 1, 2, false, "Materials/OmniZandrel_SSS.mdl",
                     "ZDSss", false, false},
        DispatchCase{"characterSkin", 1, 3, false, "Materials/OmniZandrel_SSS.mdl", "ZDSss", false,
                     false},
        DispatchCase{"characterPbrSkin", 3, 3, false, "Materials/ZDSssPbr.mdl", "ZDSss", false,
                     false},
        DispatchCase{"characterHead", 1, 4, false, "Materials/OmniZandrel_QVHead.mdl", "ZDHead",
                     false, false},
        DispatchCase{"characterPbrHead", 3, 4, false, "Materials/ZDHeadPbr.mdl", "ZDHead", false,
                     false},
        DispatchCase{"characterHair", 1, 5, false, "OmniHair.mdl", "OmniHair", false, false},
        DispatchCase{"omniSurfaceHair", 2, 5, false, "OmniHair.mdl", "OmniHair", false, false},
        DispatchCase{"characterPbrHair", 3, 5, false, kPbr, "OmniZDPbr", false, false},
        DispatchCase{"characterEye", 1, 6, false, "Materials/OmniZandrelEye.mdl", "OmniZDEye",
                     false, false},
        DispatchCase{"characterPbrEye", 3, 6, false, "Materials/OmniZandrelEye.mdl", "OmniZDEye",
                     false, false},
        DispatchCase{"characterEyeOcclusion", 1, 7, false, "Materials/OmniZandrelEyeOcclusion.mdl",
                     "OmniZDEyeOcclusion", false, false},
        DispatchCase{"characterTearline", 3, 8, false, "Materials/OmniZandrelEyeTearline.mdl",
                     "OmniZDEyeTearline", false, false},
        DispatchCase{"characterTeeth", 1, 9, false, "Materials/OmniZandrelTeethGum.mdl",
                     "OmniZDTeethGum", false, false},
        DispatchCase{"characterTongue", 3, 10, false, "Materials/OmniZandrelTongue.mdl",
                     "OmniZDTongue", false, false},
        DispatchCase{"characterCornea", 1, 11, false, "Materials/OmniZandrelEyeCornea.mdl",
                     "OmniZDEyeCornea", false, false},
        DispatchCase{"characterPbrCornea", 3, 11, false, "Materials/OmniZandrelEyeCornea.mdl",
                     "OmniZDEyeCornea", false, false},
        DispatchCase{"omniSurfaceCornea", 2, 11, false, kPbr, "OmniZDPbr", false, false},
        DispatchCase{"omniSurfaceSkin", 2, 3, false, "Materials/OmniSurface.mdl", "OmniSurface",
                     false, false},
        DispatchCase{"omniSurfaceHead", 2, 4, false, "Materials/OmniSurface.mdl", "OmniSurface",
                     false, false},
        DispatchCase{"omniSurfaceEye", 2, 6, false, kPbr, "OmniZDPbr", false, false},
        DispatchCase{"previewMode", 4, 3, false, nullptr, nullptr, false, true},
        DispatchCase{"mode7IsPreview", 7, 5, false, nullptr, nullptr, false, true},
        DispatchCase{"modeAllOnesIsPreview", 0xFFFFFFFF, 11, false, nullptr, nullptr, false, true},
        DispatchCase{"pbrWithPreview", 0, 0, true, kPbr, "OmniZDPbr", false, true},
        DispatchCase{"previewWithPreview", 4, 0, true, nullptr, nullptr, false, true}),
    [](const auto& info) { return std::string(info.param.label); });

// Fills in the things other kinds would export, namely a normal map, a parameter, an opacity and
// colour keys, and expects none of them on the shader.
TEST_F(MaterialTest, TheCorneaShaderTakesNothingFromTheHost) {
    hostscene::MaterialModel& cornea = AddMaterial("Cornea", 11);
    cornea.textures = {
        {hostscene::Name("N"), hostscene::Name("n.png"), 0, HostTextureChannel::Normal}};
    cornea.parameters = {{0.5f, 0, 0, 0}};
    cornea.opacity = 0.2f;
    cornea.keyFrames = {0, 5};
    cornea.diffuseColorKeys = {{1, 0, 0}, {0, 1, 0}};
    Write(0, 1);
    EXPECT_TRUE(InputNames("/Looks/Cornea/Shader").empty());
    // Searches the text of the whole layer, so keys written to some other prim would be found as
    // well.
    EXPECT_EQ(LayerText().find("timeSamples"), std::string::npos) << LayerText();
}

// Writers the dispatch never selects still name their own modules.
TEST_F(MaterialTest, UnselectedWritersNameTheirOwnModules) {
    hostscene::MaterialModel& model = AddMaterial("Mat", 7);
    model.textures = {
        {hostscene::Name("M"), hostscene::Name("m.png"), 0, HostTextureChannel::Metallic},
        {hostscene::Name("E"), hostscene::Name("e.png"), 0, HostTextureChannel::Emissive}};
    AddMaterial("Cut", 0).textures = {
        {hostscene::Name("1bad"), hostscene::Name("o.png"), 0, HostTextureChannel::Opacity}};
    const HostMaterial* record = Record(0);
    MaterialStageWriter materialWriter(writer.CreateProxy());
    // The material is defined by hand because Write, which would otherwise create it, is not
    // called in this test. The four shaders go below it under paths of their own, so they can't
    // overwrite each other.
    const UsdShadeMaterial material = UsdShadeMaterial::Define(writer.stage, SdfPath("/Looks/Mat"));
    const struct {
        const char* path;
        // A pointer to a member function lets the table hold the writer itself; a writer listed
        // here needs exactly this signature.
        void (MaterialStageWriter::*write)(const SdfPath&, const UsdShadeMaterial&,
                                           const HostMaterial*);
        const HostMaterial* record;
        const char* file;
        const char* subIdentifier;
    } cases[] = {
        {"/Looks/Mat/Occlusion", &MaterialStageWriter::WriteEyeOcclusionShader, record,
         "Materials/OmniZandrel_EyeOcclusion.mdl", "OmniZDEyeOcclusion"},
        {"/Looks/Mat/Tearline", &MaterialStageWriter::WriteTearlineShader, record,
         "Materials/OmniZandrel_Tearline.mdl", "OmniZDTearline"},
        {"/Looks/Mat/OmniPbr", &MaterialStageWriter::WriteOmniPbrShader, record, "OmniPBR.mdl",
         "OmniPBR"},
        // Any opacity entry picks the opacity module, even one the inputs then skip.
        {"/Looks/Mat/OmniPbrOpacity", &MaterialStageWriter::WriteOmniPbrShader, Record(1),
         "OmniPBR_Opacity.mdl", "OmniPBR_Opacity"},
    };
    for (const auto& c : cases) {
        (materialWriter.*c.write)(SdfPath(c.path), material, c.record);
        const UsdShadeShader shader(PrimAt(c.path));
        SdfAssetPath file;
        TfToken subIdentifier;
        EXPECT_TRUE(shader.GetSourceAsset(&file, TfToken("mdl"))) << c.path;
        EXPECT_TRUE(shader.GetSourceAssetSubIdentifier(&subIdentifier, TfToken("mdl"))) << c.path;
        EXPECT_EQ(file.GetAssetPath(), c.file);
        EXPECT_EQ(subIdentifier, c.subIdentifier);
    }
    // The record has a metallic and an emissive texture, yet the occlusion shader takes neither of
    // them.
    EXPECT_TRUE(InputNames("/Looks/Mat/Occlusion").empty());
    // The metallic map brings its influence along, set to 1. The emissive map adds no input to
    // this shader.
    EXPECT_EQ(InputNames("/Looks/Mat/OmniPbr"),
              (std::vector<std::string>{"metallic_texture", "metallic_texture_influence"}));
    EXPECT_EQ(ValueOf<float>("/Looks/Mat/OmniPbr", "metallic_texture_influence"), 1.0f);
    // The entry is called "1bad", which is not a valid name as it starts with a digit. Its texture
    // input is left out, but the module and the enabling input still follow from the opacity entry
    // being there.
    EXPECT_EQ(InputNames("/Looks/Mat/OmniPbrOpacity"),
              std::vector<std::string>{"enable_opacity_texture"});
}

// The first use of a name keeps it and repeats get _0, _1 and so on, so the third "Skin" is
// Skin_1. In "3 Skin" the leading digit and the space each become an underscore, giving __Skin,
// and the numbering then works on the corrected name.
TEST_F(MaterialTest, EqualNamesAreNumberedAndInvalidNamesMadeValid) {
    for (const char* name : {"Skin", "Skin", "Skin", "3 Skin", "3 Skin"}) AddMaterial(name, 3);
    std::vector<std::string> paths;
    for (uint32_t i = 0; i < 5; ++i) paths.push_back(Write(i).GetString());
    EXPECT_EQ(paths, (std::vector<std::string>{"/Looks/Skin", "/Looks/Skin_0", "/Looks/Skin_1",
                                               "/Looks/__Skin", "/Looks/__Skin_0"}));
    // One entry per exported record, so materials with equal names don't replace each other.
    EXPECT_EQ(writer.context.materials.size(), 5u);
}

// A missing name and a null record are both answered with an empty path. The checks that follow
// make sure that nothing was left behind on the way there.
TEST_F(MaterialTest, ARecordWithoutANameWritesNothing) {
    AddMaterial(nullptr, 3);
    EXPECT_TRUE(Write(0).IsEmpty());
    EXPECT_TRUE(
        MaterialStageWriter(writer.CreateProxy()).Write(nullptr, SdfPath("/Looks")).IsEmpty());
    // Not even the parent scope may appear, so the record has to be rejected before any prim is
    // defined.
    EXPECT_FALSE(PrimAt("/Looks").IsValid());
    EXPECT_TRUE(writer.context.materials.empty());
    SdfPath ignored;
    // The registry must not know the record either, or a later lookup would find a path without a
    // prim.
    EXPECT_FALSE(writer.pathRegistry.FindPath(Record(0), ignored));
}

// The second argument picks the fallback for a kind that has no module of its own: true gives
// OmniSurface and false gives the PBR module. Mode 2 shows no such OmniSurface fallback in the
// table above, so this is tested on the lookup itself.
TEST(CharacterModules, KindsWithoutAModuleFallBackByFlavour) {
    // Zero-initialised, so the kind is the one field that can influence the result.
    HostMaterial plain{};
    plain.kind = static_cast<HostMaterialKind>(12);
    const MdlModule omni = GetMdlSourceForKind(&plain, true);
    const MdlModule pbr = GetMdlSourceForKind(&plain, false);
    EXPECT_STREQ(omni.file, "Materials/OmniSurface.mdl");
    EXPECT_STREQ(omni.subIdentifier, "OmniSurface");
    EXPECT_STREQ(pbr.file, "Materials/OmniZandrel_PBR.mdl");
    EXPECT_STREQ(pbr.subIdentifier, "OmniZDPbr");
}

}  // namespace
}  // namespace exporter::test

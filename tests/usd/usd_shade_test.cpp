/*
 * Tests shader inputs and outputs, connections, material outputs, source assets and material
 * binding by comparing API calls with the specs they leave in the root layer. Most tests define
 * shaders through the ShadeTest helpers, connect or bind them, and then read type names, defaults
 * and connection paths back. Connection and binding rules are laid out as tables whose rows run on
 * a fresh stage each. The last test goes further and passes the layer's text to an external USD
 * checker, to confirm that the written network is read as intended.
 */
#include <gtest/gtest.h>

#include "support/usd_check.h"
#include "usd/gf/vec.h"
#include "usd/usdShade/material.h"
#include "usd/usdShade/material_binding_api.h"
#include "usd/usdShade/shader.h"
#include "usd/usdShade/tokens.h"
#include "usd_stage_fixture.h"

namespace usdcore::test {
namespace {

class ShadeTest : public StageTest {
  protected:
    UsdShadeShader DefineShader(const char* path) {
        return UsdShadeShader::Define(stage, SdfPath(path));
    }
    TfToken TypeNameOf(const char* path) const {
        return FieldAs<TfToken>(path, SdfFieldKeys().typeName);
    }
    // Splits a property path in two: "/M/Tex.inputs:st" gives the prim /M/Tex and the attribute
    // name "inputs:st". The result of GetConnections is not checked, so a failed read shows up as
    // a list that differs from the expected one.
    SdfPathVector ConnectionsOf(const char* path) const {
        SdfPathVector sources;
        stage->GetPrimAtPath(SdfPath(path).GetPrimPath())
            .GetAttribute(SdfPath(path).GetNameToken())
            .GetConnections(&sources);
        return sources;
    }
};

TEST_F(ShadeTest, AnExistingInputKeepsItsTypeAndRefusesOtherValues) {
    const UsdShadeShader shader = DefineShader("/M/S");
    shader.CreateInput(TfToken("weight"), SdfValueTypeNames->Float).Set(0.5f);
    // Asking for an Int here hands back the existing Float input unchanged. The requested type
    // counts only when the input is first created, so callers cannot retype an input this way.
    const UsdShadeInput again = shader.CreateInput(TfToken("weight"), SdfValueTypeNames->Int);
    EXPECT_EQ(again.GetTypeName(), SdfValueTypeNames->Float);
    TfErrorMark mark;
    // An int does not fit the float attribute and is not converted. The refusal must leave the
    // earlier 0.5 in the layer.
    EXPECT_FALSE(again.Set(3));
    EXPECT_EQ(FieldAs<float>("/M/S.inputs:weight", SdfFieldKeys().default_), 0.5f);
    EXPECT_EQ(FieldAs<bool>("/M/S.inputs:weight", SdfFieldKeys().custom), false);
}

// One connection from the "st" input, of type float2, to an output named "result". An empty
// requested type leaves the choice to ConnectToSource.
struct ConnectCase {
    const char* label;
    bool sourceOutputExists;     // the source already has "outputs:result" as float3
    SdfValueTypeName requested;  // typeName argument
    const char* expectSourceType;
};

class ConnectToSourceTest : public ShadeTest, public ::testing::WithParamInterface<ConnectCase> {};

TEST_P(ConnectToSourceTest, UsesOrCreatesTheSourceOutput) {
    const ConnectCase& c = GetParam();
    const UsdShadeShader reader = DefineShader("/M/Reader");
    // In the other cases only the reader prim exists, and ConnectToSource has to create the output
    // itself.
    if (c.sourceOutputExists) reader.CreateOutput(TfToken("result"), SdfValueTypeNames->Float3);
    const UsdShadeInput st =
        DefineShader("/M/Tex").CreateInput(TfToken("st"), SdfValueTypeNames->Float2);
    ASSERT_TRUE(st.ConnectToSource(reader.ConnectableAPI(), TfToken("result"),
                                   UsdShadeAttributeType::Output, c.requested));
    EXPECT_EQ(TypeNameOf("/M/Reader.outputs:result"), c.expectSourceType);
    EXPECT_EQ(ConnectionsOf("/M/Tex.inputs:st"),
              SdfPathVector{SdfPath("/M/Reader.outputs:result")});
}

// A missing output takes the sink's type, float2, unless a type is passed, in which case float
// wins. An output that already exists as float3 stays float3 and is connected anyway, so the types
// at the two ends need not match.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectToSourceTest,
    ::testing::Values(ConnectCase{"missingTakesSinkType", false, SdfValueTypeName(), "float2"},
                      ConnectCase{"missingTakesGivenType", false, SdfValueTypeNames->Float,
                                  "float"},
                      ConnectCase{"existingKeepsItsType", true, SdfValueTypeName(), "float3"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ShadeTest, ConnectingAgainReplacesTheEarlierSource) {
    const UsdShadeShader surface = DefineShader("/M/Surface");
    const UsdShadeInput diffuse =
        surface.CreateInput(TfToken("diffuseColor"), SdfValueTypeNames->Color3f);
    diffuse.ConnectToSource(DefineShader("/M/A").ConnectableAPI(), TfToken("rgb"));
    diffuse.ConnectToSource(DefineShader("/M/B").ConnectableAPI(), TfToken("rgb"));
    // The list holds one path, so the second call replaced the first connection and did not append
    // to it.
    EXPECT_EQ(ConnectionsOf("/M/Surface.inputs:diffuseColor"),
              SdfPathVector{SdfPath("/M/B.outputs:rgb")});
    // Only the connection is replaced. The output created on the earlier source stays in the
    // layer, with the color3f type it took from the input.
    EXPECT_EQ(TypeNameOf("/M/A.outputs:rgb"), "color3f");
}

// The source is checked for being a valid prim, not for its type. A path without a prim gives an
// error and no connection, while an untyped override is accepted and gets the output created on
// it.
TEST_F(ShadeTest, ASourceNeedsAValidPrimButNotAShader) {
    const UsdShadeInput input =
        DefineShader("/M/S").CreateInput(TfToken("x"), SdfValueTypeNames->Float);
    {
        TfErrorMark mark;
        EXPECT_FALSE(input.ConnectToSource(
            UsdShadeConnectableAPI(stage->GetPrimAtPath(SdfPath("/Nope"))), TfToken("out")));
        EXPECT_FALSE(mark.IsClean());
    }
    EXPECT_TRUE(input.ConnectToSource(UsdShadeConnectableAPI(stage->OverridePrim(SdfPath("/Over"))),
                                      TfToken("out")));
    EXPECT_EQ(TypeNameOf("/Over.outputs:out"), "float");
}

TEST_F(ShadeTest, MaterialOutputsAreNamedPerRenderContext) {
    const UsdShadeMaterial material = UsdShadeMaterial::Define(stage, SdfPath("/Looks/Skin"));
    const UsdShadeOutput universal = material.CreateSurfaceOutput();
    // The universal outputs are builtins: valid, without an entry until connected.
    EXPECT_TRUE(universal);
    EXPECT_EQ(Spec("/Looks/Skin.outputs:surface"), nullptr);
    // The created shader output takes the type of the material output it feeds, which is why a
    // token is expected on the shader side.
    universal.ConnectToSource(DefineShader("/Looks/Skin/PreviewSurface").ConnectableAPI(),
                              UsdShadeTokens->surface);
    EXPECT_EQ(TypeNameOf("/Looks/Skin/PreviewSurface.outputs:surface"), "token");

    // Outputs for a named render context are not builtins of Material, so creating them authors an
    // entry at once. The context goes between the prefix and the terminal name: "mdl" and surface
    // give "outputs:mdl:surface".
    const TfToken mdl("mdl");
    material.CreateSurfaceOutput(mdl);
    material.CreateDisplacementOutput(mdl);
    material.CreateVolumeOutput(mdl);
    for (const char* name :
         {"outputs:mdl:surface", "outputs:mdl:displacement", "outputs:mdl:volume"}) {
        const std::string path = std::string("/Looks/Skin.") + name;
        EXPECT_EQ(TypeNameOf(path.c_str()), "token") << name;
    }
}

TEST_F(ShadeTest, SourceAssetAndSubIdentifierAreUniformInfoAttributes) {
    const UsdShadeShader shader = DefineShader("/M/Shader");
    const TfToken mdl("mdl");
    // The source type becomes part of the attribute name, "info:mdl:sourceAsset", so assets for
    // several source types could sit side by side. The call also sets info:implementationSource to
    // "sourceAsset", since the fallback "id" would make readers look for a shader id.
    ASSERT_TRUE(shader.SetSourceAsset(SdfAssetPath("Materials/OmniSurface.mdl"), mdl));
    ASSERT_TRUE(shader.SetSourceAssetSubIdentifier(TfToken("OmniSurface"), mdl));
    EXPECT_EQ(FieldAs<TfToken>("/M/Shader.info:implementationSource", SdfFieldKeys().default_),
              "sourceAsset");
    EXPECT_EQ(FieldAs<SdfAssetPath>("/M/Shader.info:mdl:sourceAsset", SdfFieldKeys().default_),
              SdfAssetPath("Materials/OmniSurface.mdl"));
    EXPECT_EQ(
        FieldAs<TfToken>("/M/Shader.info:mdl:sourceAsset:subIdentifier", SdfFieldKeys().default_),
        "OmniSurface");
    for (const char* name :
         {"/M/Shader.info:mdl:sourceAsset", "/M/Shader.info:mdl:sourceAsset:subIdentifier"})
        EXPECT_EQ(FieldAs<SdfVariability>(name, SdfFieldKeys().variability),
                  SdfVariability::Uniform)
            << name;
}

// The fallback of info:implementationSource is already "id", so setting a shader id need not
// author it. Reading the id back must work with that attribute unauthored.
TEST_F(ShadeTest, AShaderIdLeavesTheFallbackImplementationSourceUnauthored) {
    const UsdShadeShader shader = DefineShader("/M/PreviewSurface");
    ASSERT_TRUE(shader.SetShaderId(TfToken("UsdPreviewSurface")));
    EXPECT_EQ(Spec("/M/PreviewSurface.info:implementationSource"), nullptr);
    TfToken id;
    EXPECT_TRUE(shader.GetShaderId(&id));
    EXPECT_EQ(id, "UsdPreviewSurface");
}

// One Bind call, with the relationship name expected for its purpose and the strength that may be
// left in the layer.
struct BindCase {
    const char* label;
    TfToken purpose;
    TfToken strength;
    TfToken strengthBefore;  // authored on the relationship first; empty for none
    const char* relName;
    TfToken expectStrength;  // empty: no bindMaterialAs authored
};

class BindTest : public ShadeTest, public ::testing::WithParamInterface<BindCase> {};

TEST_P(BindTest, AuthorsOneExplicitTargetAndOnlyTheStrengthThatMatters) {
    const BindCase& c = GetParam();
    const UsdShadeMaterial material = UsdShadeMaterial::Define(stage, SdfPath("/Looks/Skin"));
    const UsdPrim mesh = Define("/Body", "Mesh");
    const UsdShadeMaterialBindingAPI binding(mesh);
    // The relationship is created with its strength but without a target, so Bind meets existing
    // metadata that it must replace or keep.
    if (!c.strengthBefore.IsEmpty()) {
        UsdRelationship rel = mesh.CreateRelationship(TfToken(c.relName), false);
        rel.SetMetadata(UsdShadeTokens->bindMaterialAs, VtValue(c.strengthBefore));
    }
    ASSERT_TRUE(binding.Bind(material, c.strength, c.purpose));

    // Looking the relationship up by the expected name also proves that the purpose was turned
    // into the right suffix.
    const UsdRelationship rel = mesh.GetRelationship(TfToken(c.relName));
    SdfPathVector targets;
    ASSERT_TRUE(rel.GetTargets(&targets));
    EXPECT_EQ(targets, SdfPathVector{SdfPath("/Looks/Skin")});
    EXPECT_FALSE(rel.IsCustom());
    EXPECT_EQ(UsdShadeMaterialBindingAPI::GetMaterialBindingStrength(rel), c.expectStrength);
    // Binding does not apply the schema.
    EXPECT_TRUE(mesh.GetAppliedSchemas().empty());
    // The binding object tests false because its API schema is not applied, yet Bind and
    // GetDirectlyBoundMaterial work through it. Its truth value therefore says nothing about
    // whether a material is bound.
    EXPECT_FALSE(binding);
    EXPECT_EQ(binding.GetDirectlyBoundMaterial(c.purpose).GetPath(), SdfPath("/Looks/Skin"));
}

const TfToken kWeaker("weakerThanDescendants");
const TfToken kStronger("strongerThanDescendants");

// An empty purpose gives "material:binding", and "preview" gives "material:binding:preview".
// Fallback strength writes nothing on a fresh relationship, because readers assume the weaker one
// anyway. Over an authored stronger value it has to write weakerThanDescendants, or the old
// strength would stay in force; over a weaker one the result is the same as before.
INSTANTIATE_TEST_SUITE_P(Cases, BindTest,
                         ::testing::Values(BindCase{"fallbackAuthorsNothing", TfToken(),
                                                    UsdShadeTokens->fallbackStrength, TfToken(),
                                                    "material:binding", TfToken()},
                                           BindCase{"previewPurpose", TfToken("preview"),
                                                    UsdShadeTokens->fallbackStrength, TfToken(),
                                                    "material:binding:preview", TfToken()},
                                           BindCase{"strongerIsWritten", TfToken(), kStronger,
                                                    TfToken(), "material:binding", kStronger},
                                           BindCase{"fallbackWeakensAStrongerOne", TfToken(),
                                                    UsdShadeTokens->fallbackStrength, kStronger,
                                                    "material:binding", kWeaker},
                                           BindCase{"fallbackKeepsAWeakerOne", TfToken(),
                                                    UsdShadeTokens->fallbackStrength, kWeaker,
                                                    "material:binding", kWeaker}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ShadeTest, RealUsdReadsANetworkAsWritten) {
    SKIP_WITHOUT_USD_CHECK();
    const UsdShadeMaterial material = UsdShadeMaterial::Define(stage, SdfPath("/Looks/Skin"));
    const UsdShadeShader shader = DefineShader("/Looks/Skin/Shader");
    // The "@" inside this path would end an asset path delimited by single "@" signs, so the text
    // form must switch to "@@@" on both sides. The checker's output is searched for just that
    // form.
    shader.SetSourceAsset(SdfAssetPath("Materials/a@b.mdl"), TfToken("mdl"));
    shader.SetSourceAssetSubIdentifier(TfToken("OmniZDSss"), TfToken("mdl"));
    UsdShadeInput image = shader.CreateInput(TfToken("diffuse_texture"), SdfValueTypeNames->Asset);
    // The C++ literal escapes each backslash, so the path holds single ones. They must come back
    // single, since asset paths in the text format do not use backslash escapes.
    image.Set(SdfAssetPath("C:\\textures\\skin.png"));
    image.GetAttr().SetColorSpace(TfToken("sRGB"));
    shader.CreateOutput(TfToken("out"), SdfValueTypeNames->Token);
    material.CreateSurfaceOutput(TfToken("mdl"))
        .ConnectToSource(shader.ConnectableAPI(), TfToken("out"));
    UsdShadeMaterialBindingAPI(Define("/Body", "Mesh")).Bind(material);

    const test_support::UsdCheckResult result =
        test_support::RunUsdCheckOnText(Text(), {"--strict"});
    ASSERT_EQ(result.status, 0) << result.errors << "\n" << Text();
    // Fragments are searched for instead of comparing the whole output, so the order and layout
    // chosen by the checker do not matter.
    for (const char* part :
         {"uniform asset info:mdl:sourceAsset = @@@Materials/a@b.mdl@@@",
          "token outputs:mdl:surface.connect = </Looks/Skin/Shader.outputs:out>",
          "rel material:binding = </Looks/Skin>",
          "asset inputs:diffuse_texture = @C:\\textures\\skin.png@ (", "colorSpace = \"sRGB\""}) {
        EXPECT_NE(result.output.find(part), std::string::npos) << part << "\n" << result.output;
    }
}

}  // namespace
}  // namespace usdcore::test

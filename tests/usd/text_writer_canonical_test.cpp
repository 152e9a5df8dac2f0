/*
 * Builds one layer spec by spec, much of it out of order, and compares the text written for it
 * with a layer typed out by hand. BuildLayer fills the fixture's shared `layer` with the layer
 * metadata and /World, then calls BuildGround, BuildLooks and BuildProp, which add their prims
 * beneath it. One test compares the text with the constant, the other passes it through
 * RunUsdCheckOnText and expects the same bytes back. A change to the constant needs the matching
 * change in the builders, and the other way round.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/usd_check.h"
#include "text_writer_fixture.h"

namespace usdcore::test {
namespace {

// A layer with metadata, sub-layers, an animated transform, a mesh with list-edited
// metadata, a shading network with a connection and a prim with a variant set.
const char* const kCanonicalFile = R"usda(
#usda 1.0
(
    "Written by hand to show canonical formatting"
    customLayerData = {
        string creator = "example"
        dictionary "render:settings" = {
            int samples = 16
        }
    }
    defaultPrim = "World"
    endTimeCode = 48
    framesPerSecond = 24
    metersPerUnit = 0.01
    startTimeCode = 1
    subLayers = [
        @./layout.usda@,
        @./anim.usda@ (offset = 10; scale = 0.5)
    ]
    timeCodesPerSecond = 24
    upAxis = "Y"
)

def Xform "World" (
    kind = "assembly"
)
{
    double3 xformOp:translate = (0, 1.5, -2)
    double3 xformOp:translate.timeSamples = {
        1: (0, 0, 0),
        24.5: (0, 0.25, 0),
        48: (0, 1, 0),
    }
    uniform token[] xformOpOrder = ["xformOp:translate"]

    def Mesh "Ground" (
        prepend apiSchemas = ["MaterialBindingAPI"]
        customData = {
            bool generated = 1
            double weight = 0.1
        }
        doc = 'A "ground" plane'
        prepend references = @./ground.usda@</Ground>
    )
    {
        float3[] extent = [(-10, 0, -10), (10, 0, 10)]
        int[] faceVertexCounts = [4]
        int[] faceVertexIndices = [0, 1, 2, 3]
        rel material:binding = </World/Looks/Grass>
        point3f[] points = [(-10, 0, -10), (10, 0, -10), (10, 0, 10), (-10, 0, 10)]
        color3f[] primvars:displayColor = [(0.2, 0.6, 0.1)] (
            interpolation = "constant"
        )
        texCoord2f[] primvars:st = [(0, 0), (1, 0), (1, 1), (0, 1)] (
            interpolation = "vertex"
        )
        uniform token subdivisionScheme = "none"
    }

    def Scope "Looks"
    {
        def Material "Grass"
        {
            token outputs:surface.connect = </World/Looks/Grass/Shader.outputs:surface>

            def Shader "Shader"
            {
                uniform token info:id = "UsdPreviewSurface"
                color3f inputs:diffuseColor = (0.2, 0.6, 0.1)
                float inputs:roughness = 0.8
                token outputs:surface
            }
        }
    }

    def Xform "Prop" (
        variants = {
            string look = "red"
        }
        prepend variantSets = "look"
    )
    {
        custom string userNote = "it's fine"
        variantSet "look" = {
            "blue" {
                color3f[] primvars:displayColor = [(0, 0, 1)]

            }
            "red" (
                kind = "component"
            ) {
                color3f[] primvars:displayColor = [(1, 0, 0)]

            }
        }
    }
}

)usda";

// Fields, properties and variants may be set in whatever order, since the text sorts them. Child
// prims are not sorted: they come out in creation order, so Ground, Looks and Prop have to be
// created in the order the constant shows.
class CanonicalFileTest : public TextLayerTest {
  protected:
    void BuildLayer() {
        SetLayer("comment", VtValue(std::string("Written by hand to show canonical formatting")));
        // The C++ type inside each VtValue decides the type name in the text: the int 16 gives
        // `int samples = 16`, where 16.0 would give `double`.
        VtDictionary settings{{"samples", VtValue(16)}};
        layer->SetCustomLayerData(
            {{"creator", VtValue(std::string("example"))}, {"render:settings", VtValue(settings)}});
        layer->SetDefaultPrim(TfToken("World"));
        // Whole doubles are written without a fraction, so 48.0 reads `48`.
        SetLayer("endTimeCode", VtValue(48.0));
        SetLayer("framesPerSecond", VtValue(24.0));
        SetLayer("metersPerUnit", VtValue(0.01));
        SetLayer("startTimeCode", VtValue(1.0));
        layer->SetSubLayerPaths({"./layout.usda", "./anim.usda"});
        // Offsets pair with the sub-layer paths by index. The first is the identity and adds
        // nothing after @./layout.usda@; the second gives `(offset = 10; scale = 0.5)`.
        SetLayer("subLayerOffsets", VtValue(SdfLayerOffsetVector{{}, {10.0, 0.5}}));
        SetLayer("timeCodesPerSecond", VtValue(24.0));
        SetLayer("upAxis", VtValue(TfToken("Y")));

        const SdfPath world = Prim("/World", "Xform");
        Set(world, "kind", VtValue(TfToken("assembly")));
        const SdfPath translate = Attr("/World.xformOp:translate", "double3", GfVec3d(0, 1.5, -2));
        // Samples are added as 48, 1, 24.5 and must come out in ascending time. The default passed
        // to Attr above stays a value of its own, on the line before the samples.
        layer->SetTimeSample(translate, 48, VtValue(GfVec3d(0, 1, 0)));
        layer->SetTimeSample(translate, 1, VtValue(GfVec3d(0, 0, 0)));
        layer->SetTimeSample(translate, 24.5, VtValue(GfVec3d(0, 0.25, 0)));
        const SdfPath order =
            Attr("/World.xformOpOrder", "token[]", VtTokenArray{TfToken("xformOp:translate")});
        // Attr has already stored Varying, which writes no keyword; overwriting it here is what
        // puts `uniform` in front of the type.
        Set(order, SdfFieldKeys().variability, VtValue(SdfVariability::Uniform));

        // These three calls fix the order of World's children in the text, so swapping them breaks
        // the comparison.
        BuildGround();
        BuildLooks();
        BuildProp();
    }

    // The metadata is set as references, documentation, customData, apiSchemas, which is the
    // reverse of the order in the text. The properties likewise start with subdivisionScheme and
    // end with extent.
    void BuildGround() {
        const SdfPath ground = Prim("/World/Ground", "Mesh");
        // Set out of order: metadata is sorted when written.
        SdfReferenceListOp references;
        // A single reference without custom data stays on the line of its keyword, without
        // brackets.
        references.SetPrependedItems({SdfReference("./ground.usda", SdfPath("/Ground"))});
        Set(ground, SdfFieldKeys().references, VtValue(references));
        Set(ground, "documentation", VtValue(std::string("A \"ground\" plane")));
        // Dictionary keys come out sorted, so `generated` precedes `weight`. A bool inside a
        // dictionary is written as 1, not as `true`.
        Set(ground, "customData",
            VtValue(VtDictionary{{"weight", VtValue(0.1)}, {"generated", VtValue(true)}}));
        SdfTokenListOp schemas;
        schemas.SetPrependedItems({TfToken("MaterialBindingAPI")});
        Set(ground, "apiSchemas", VtValue(schemas));

        // Created out of order: properties are sorted when written.
        const SdfPath scheme =
            Attr("/World/Ground.subdivisionScheme", "token", VtValue(TfToken("none")));
        Set(scheme, SdfFieldKeys().variability, VtValue(SdfVariability::Uniform));
        const SdfPath st = Attr("/World/Ground.primvars:st", "texCoord2f[]",
                                VtVec2fArray{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        Set(st, "interpolation", VtValue(TfToken("vertex")));
        // The components are floats and must be written as such: 0.2f reads `0.2`, not the longer
        // digits it has once widened to double.
        const SdfPath color = Attr("/World/Ground.primvars:displayColor", "color3f[]",
                                   VtVec3fArray{{0.2f, 0.6f, 0.1f}});
        Set(color, "interpolation", VtValue(TfToken("constant")));
        Attr("/World/Ground.points", "point3f[]",
             VtVec3fArray{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}});
        // The material is created later, in BuildLooks; a target is just a path here and needs no
        // prim when it is set. The list is explicit, so no `prepend` appears before `rel`.
        Rel("/World/Ground.material:binding",
            SdfPathListOp::CreateExplicit({SdfPath("/World/Looks/Grass")}));
        Attr("/World/Ground.faceVertexIndices", "int[]", VtIntArray{0, 1, 2, 3});
        Attr("/World/Ground.faceVertexCounts", "int[]", VtIntArray{4});
        Attr("/World/Ground.extent", "float3[]", VtVec3fArray{{-10, 0, -10}, {10, 0, 10}});
    }

    // Makes both forms of an attribute without a value: the material's output has a connection and
    // writes just its `.connect` line, while the shader's output has neither value nor connection
    // and writes a bare declaration.
    void BuildLooks() {
        Prim("/World/Looks", "Scope");
        Prim("/World/Looks/Grass", "Material");
        const SdfPath surface = Attr("/World/Looks/Grass.outputs:surface", "token");
        Set(surface, SdfFieldKeys().connectionPaths,
            VtValue(SdfPathListOp::CreateExplicit(
                {SdfPath("/World/Looks/Grass/Shader.outputs:surface")})));
        Prim("/World/Looks/Grass/Shader", "Shader");
        const SdfPath id =
            Attr("/World/Looks/Grass/Shader.info:id", "token", TfToken("UsdPreviewSurface"));
        Set(id, SdfFieldKeys().variability, VtValue(SdfVariability::Uniform));
        Attr("/World/Looks/Grass/Shader.outputs:surface", "token");
        // The outputs, roughness and diffuseColor are created in the opposite order to the text,
        // which sorts them as inputs:diffuseColor, inputs:roughness, outputs:surface.
        Attr("/World/Looks/Grass/Shader.inputs:roughness", "float", 0.8f);
        Attr("/World/Looks/Grass/Shader.inputs:diffuseColor", "color3f", GfVec3f(0.2f, 0.6f, 0.1f));
    }

    // The selection and the set names are metadata of the prim, while the variants are specs of
    // their own, reached through paths such as /World/Prop{look=red}.
    void BuildProp() {
        const SdfPath prop = Prim("/World/Prop", "Xform");
        Set(prop, "variantSelection", VtValue(VtDictionary{{"look", VtValue(std::string("red"))}}));
        SdfStringListOp sets;
        // One prepended set name is written as a plain string, `"look"`, whereas one apiSchemas
        // entry keeps its brackets.
        sets.SetPrependedItems({"look"});
        Set(prop, "variantSetNames", VtValue(sets));
        const SdfPath note = Attr("/World/Prop.userNote", "string", std::string("it's fine"));
        Set(note, SdfFieldKeys().custom, VtValue(true));

        // Red is created first, yet the text must show blue first, because variants are sorted by
        // name.
        for (const char* name : {"red", "blue"}) {
            const SdfSpec* variant = layer->CreateVariantSpec(prop, TfToken("look"), TfToken(name));
            ASSERT_NE(variant, nullptr);
        }
        // Metadata on a variant goes in parentheses between its name and its opening brace. Blue
        // has none and so goes straight to the brace.
        Set(SdfPath("/World/Prop{look=red}"), "kind", VtValue(TfToken("component")));
        Attr("/World/Prop{look=blue}.primvars:displayColor", "color3f[]", VtVec3fArray{{0, 0, 1}});
        Attr("/World/Prop{look=red}.primvars:displayColor", "color3f[]", VtVec3fArray{{1, 0, 0}});
    }
};

TEST_F(CanonicalFileTest, ComesOutByteForByte) {
    BuildLayer();
    // The raw string starts with the line break after its opening parenthesis; `+ 1` skips that
    // one character so the comparison starts at `#usda`.
    EXPECT_EQ(Text(), kCanonicalFile + 1);
}

TEST_F(CanonicalFileTest, RealUsdWritesTheSameBytes) {
    SKIP_WITHOUT_USD_CHECK();
    BuildLayer();
    const std::string text = Text();
    const test_support::UsdCheckResult usd = test_support::RunUsdCheckOnText(text);
    // A fatal check, because the output is not worth comparing after a failed run; the message
    // then shows the tool's errors instead of a long text difference.
    ASSERT_EQ(usd.status, 0) << usd.errors;
    EXPECT_EQ(usd.output, text);
}

}  // namespace
}  // namespace usdcore::test

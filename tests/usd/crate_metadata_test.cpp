// Layer metadata, dictionaries, list ops, references, relationships and variants, read back
// by real USD.

#include <gtest/gtest.h>

#include "crate_test_fixture.h"

namespace usdcore_test {
namespace {

class CrateMetadataTest : public CrateLayerTest {};

TEST_F(CrateMetadataTest, LayerMetadataAndNestedDictionaries) {
    SKIP_WITHOUT_USD_CHECK();
    const SdfPath root = SdfPath::AbsoluteRootPath();
    Set(root, "comment", VtValue(std::string("written by the core")));
    Set(root, "documentation", VtValue(std::string("a test layer")));
    layer->SetDefaultPrim(TfToken("World"));
    Set(root, SdfFieldKeys().upAxis, VtValue(TfToken("Z")));
    Set(root, SdfFieldKeys().metersPerUnit, VtValue(0.01));
    Set(root, SdfFieldKeys().startTimeCode, VtValue(0.0));
    Set(root, SdfFieldKeys().endTimeCode, VtValue(120.0));
    Set(root, SdfFieldKeys().framesPerSecond, VtValue(30.0));
    Set(root, SdfFieldKeys().timeCodesPerSecond, VtValue(30.0));
    // Real USD opens the sublayers when it reads the layer, and the strict check accepts no
    // warning about a missing one. The paths below are relative to this folder, where the crate
    // file is written too.
    folder.Write("sub/a.usda", "#usda 1.0\n");
    folder.Write("b.usda", "#usda 1.0\n");
    layer->SetSubLayerPaths({"./sub/a.usda", "./b.usda"});
    // Offsets pair with the sublayer paths by position: the first is the identity, the second
    // shifts by 10 and scales by 2.
    Set(root, SdfFieldKeys().subLayerOffsets,
        VtValue(SdfLayerOffsetVector{SdfLayerOffset(), SdfLayerOffset{10.0, 2.0}}));

    // Ends up three dictionaries deep, under settings and then data, and is used again as the
    // prim's customData. It holds an empty dictionary, which must come back as a value and not
    // vanish.
    VtDictionary inner;
    inner["matrix"] = VtValue(GfMatrix4d(2.0));
    inner["points"] = VtValue(VtVec3fArray{GfVec3f(1, 2, 3)});
    inner["empty"] = VtValue(VtDictionary());
    VtDictionary settings;
    settings["rtx:pathtracing:spp"] = VtValue(64);
    settings["rtx:denoise"] = VtValue(true);
    settings["scale"] = VtValue(0.1);
    settings["name"] = VtValue(std::string("main"));
    settings["mode"] = VtValue(TfToken("fast"));
    settings["file"] = VtValue(SdfAssetPath("./looks.mdl"));
    settings["color"] = VtValue(GfVec3f(0.5f, 0.25f, 1));
    settings["inner"] = VtValue(inner);
    VtDictionary data;
    data["renderSettings"] = VtValue(settings);
    data["cameraSettings"] = VtValue(VtDictionary{{"fov", VtValue(45.0f)}});
    layer->SetCustomLayerData(data);

    const SdfPath world = Prim("/World", "Xform");
    Set(world, SdfFieldKeys().kind, VtValue(TfToken("component")));
    Set(world, SdfFieldKeys().customData, VtValue(inner));
    Set(world, "active", VtValue(true));
    ExpectCrateReadsAsText();
}

TEST_F(CrateMetadataTest, ListOpsReferencesAndRelationships) {
    SKIP_WITHOUT_USD_CHECK();
    // Needs a defaultPrim because the first reference below names the file without a prim path.
    folder.Write("body.usda",
                 "#usda 1.0\n(\n    defaultPrim = \"Body\"\n)\n\ndef \"Body\"\n{\n}\n");
    const SdfPath body = Prim("/Root", "SkelRoot");
    SdfTokenListOp schemas;
    schemas.SetPrependedItems({TfToken("SkelBindingAPI"), TfToken("MaterialBindingAPI")});
    Set(body, SdfFieldKeys().apiSchemas, VtValue(schemas));
    SdfReferenceListOp references;
    // Three forms of target: a file's default prim, a named prim with a time offset and custom
    // data, and a prim in this same layer, which the empty asset path stands for.
    references.SetPrependedItems(
        {SdfReference("./body.usda"),
         SdfReference("./body.usda", SdfPath("/Body"), SdfLayerOffset{5.0, 0.5},
                      VtDictionary{{"note", VtValue(std::string("offset"))}}),
         SdfReference("", SdfPath("/Other"))});
    Set(body, SdfFieldKeys().references, VtValue(references));
    SdfStringListOp variantSets;
    variantSets.SetPrependedItems({"look"});
    Set(body, "variantSetNames", VtValue(variantSets));
    Prim("/Other");

    SdfPathListOp explicitTargets = SdfPathListOp::CreateExplicit({SdfPath("/Other")});
    Rel("/Root.material:binding", explicitTargets);
    // An explicit list without items states that there are no targets, which differs from a list
    // op that says nothing.
    Rel("/Root.none", SdfPathListOp::CreateExplicit());
    // Three kinds of edit in one list op, so each has to be kept apart from the others in the
    // file.
    SdfPathListOp edits;
    edits.SetPrependedItems({SdfPath("/Root/Skel")});
    edits.SetAppendedItems({SdfPath("/Other"), SdfPath("/Root.none")});
    // No spec exists at this path, so it reaches the file only through the list op.
    edits.SetDeletedItems({SdfPath("/Gone")});
    Rel("/Root.skel:skeleton", edits);
    Prim("/Root/Skel", "Skeleton");
    SdfPathListOp ordered;
    ordered.SetOrderedItems({SdfPath("/Other"), SdfPath("/Root")});
    Rel("/Root.ordered", ordered);

    const SdfPath input = Attr("/Root.inputs:diffuse", "color3f");
    // The connected output has no spec in this layer either; the connection is stored just as a
    // path.
    Set(input, SdfFieldKeys().connectionPaths,
        VtValue(SdfPathListOp::CreateExplicit({SdfPath("/Root/Skel.outputs:rgb")})));
    ExpectCrateReadsAsText();
}

TEST_F(CrateMetadataTest, VariantSetsWithPropertiesAndChildren) {
    SKIP_WITHOUT_USD_CHECK();
    const SdfPath prim = Prim("/Anim", "SkelAnimation");
    for (const char* name : {"walk", "run"}) {
        // Ends the test on failure, since the property and child below need the variant to exist.
        ASSERT_NE(layer->CreateVariantSpec(prim, TfToken("motion"), TfToken(name)), nullptr);
        const SdfPath variant = prim.AppendVariantSelection("motion", name);
        Attr(variant.GetString() + ".speed", "float", VtValue(name[0] == 'w' ? 1.0f : 3.0f));
        // A child follows the closing brace without a slash, as in /Anim{motion=walk}Clip, while a
        // property follows with a dot.
        Prim(variant.GetString() + "Clip", "Scope");
    }
    // A second set on the same prim, whose only variant holds no properties or children and gets
    // no selection.
    ASSERT_NE(layer->CreateVariantSpec(prim, TfToken("lod"), TfToken("high")), nullptr);
    // Selects run, so the composed speed would be 3, while walk must still be in the file
    // unselected.
    Set(prim, "variantSelection", VtValue(VtDictionary{{"motion", VtValue(std::string("run"))}}));
    ExpectCrateReadsAsText();
}

}  // namespace
}  // namespace usdcore_test

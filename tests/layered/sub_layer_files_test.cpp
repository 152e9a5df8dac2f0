/*
 * Checks how the files of sub-layers are named, written and referenced. A record's cleaned name
 * goes into a folder format and is made unique within the export, and a sub-stage writer writes
 * the record there. DefineSubLayerReference also defines a prim on the calling writer's stage that
 * references the file. References are relative to the layer that holds them, and a file that
 * cannot be made is reported through a flag in the root writer's context.
 */
#include "layered/sub_layer_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "layered/sub_stage_writer.h"
#include "layered_fixture.h"
#include "test_record_writer.h"
#include "usd/usd/stage.h"
#include "writer/status.h"

namespace exporter::layered_test {
namespace {

using ModelLayerWriter = SubStageWriter<XformAspectWriter, 1>;

HostNode Named(const char* name) {
    HostNode node{};
    node.name = name;
    return node;
}

TEST(FormatStringTest, FillsEveryConversionWithoutCutting) {
    const std::string longName(600, 'n');
    EXPECT_EQ(FormatString("Props/%s.usda", "Hero"), "Props/Hero.usda");
    EXPECT_EQ(FormatString("%s.%s.usd", "HeroSkel", "Walk"), "HeroSkel.Walk.usd");
    EXPECT_EQ(FormatString("Props/Meshes/%s.usda", longName.c_str()),
              "Props/Meshes/" + longName + ".usda");
}

TEST(FileStemTest, IsTheFileNameUpToItsLastDot) {
    struct Case {
        const char* path;
        const char* stem;
    };
    // HeroSkel.Walk.usd loses its last extension alone. A name with just a leading dot, and the
    // names . and .., stay whole. Slash and backslash both end a folder.
    for (const Case& c : {Case{"C:/Out/Props/Bones/HeroSkel.usda", "HeroSkel"},
                          Case{"C:/Out/Props/Bones/HeroSkel.Walk.usd", "HeroSkel.Walk"},
                          Case{"Motions/_.usda", "_"}, Case{"C:/Out/.usda", ".usda"},
                          Case{"a/..", ".."}, Case{"a/.", "."}, Case{"a\\b\\Run", "Run"}}) {
        EXPECT_EQ(FileStem(c.path), c.stem) << c.path;
    }
}

class SubLayerFilesTest : public LayeredFixture {
  protected:
    // Writes `record` through a model sub-stage writer as DefineSubLayerReference's caller
    // in the writer behind `proxy` does.
    UsdPrim Define(const std::shared_ptr<StageWriterProxy>& proxy, const HostNode& record,
                   const char* format, const SdfPath& parent = SdfPath("/Scene")) {
        // The sub-stage writer hangs below the writer behind the proxy, whose stage receives the
        // prim. The returned prim therefore stays usable after this local writer is gone.
        ModelLayerWriter subWriter(proxy->writer);
        return DefineSubLayerReference(proxy, subWriter, &record, format, parent);
    }
};

TEST_F(SubLayerFilesTest, FileNamesFollowTheFormatsOfBothOutputs) {
    struct Case {
        SubLayerFormats formats;
        const char* text;
        const char* crate;
    };
    const Case cases[] = {
        {kSkelRootLayerFormat, "Props/Hero_Body.usda", "Props/Hero_Body.usd"},
        {kSkeletonLayerFormat, "Props/Bones/Hero_Body.usda", "Props/Bones/Hero_Body.usd"},
        {kMeshLayerFormat, "Props/Meshes/Hero_Body.usda", "Props/Meshes/Hero_Body.usd"},
        {kMotionLayerFormat, "Motions/Hero_Body.usda", "Motions/Hero_Body.usd"},
    };
    for (const uint32_t writeUsda : {1u, 0u}) {
        options.writeUsda = writeUsda;
        const auto root = RootWriter(writeUsda ? "text.usda" : "crate.usda");
        const HostNode record = Named("Hero Body");
        for (const Case& c : cases) {
            const char* expected = writeUsda ? c.text : c.crate;
            ModelLayerWriter subWriter(root.get());
            // For picks the text or the crate format by the writeUsda option, so the same record
            // ends in .usda on the first pass and in .usd on the second.
            const std::string file = WriteSubLayer(root->CreateProxy(), subWriter, &record,
                                                   c.formats.For(root->options));
            EXPECT_EQ(file, File(expected)) << expected;
            EXPECT_TRUE(std::filesystem::exists(file)) << expected;
        }
        root->context.subLayerFiles = UniqueFileNames();
    }
}

TEST_F(SubLayerFilesTest, RootLayerReferencesTheDefaultPrimOfItsSubLayer) {
    const auto root = RootWriter();
    const HostNode record = Named("Hero Body");
    const UsdPrim prim = Define(root->CreateProxy(), record, kSkelRootLayerFormat.text);
    ASSERT_TRUE(prim.IsValid());
    EXPECT_EQ(prim.GetPath(), SdfPath("/Scene/Hero_Body"));
    // The reference exists in memory until the root layer is saved, and ReadLayer needs the file.
    ASSERT_TRUE(root->stage->GetRootLayer()->Save());
    const std::string block = PrimBlock(ReadLayer("scene.usda"), "def \"Hero_Body\"");
    EXPECT_NE(block.find("prepend references = @Props/Hero_Body.usda@\n"), std::string::npos)
        << block;
    // The root writer is no model layer: no kind.
    EXPECT_EQ(block.find("kind"), std::string::npos) << block;
    // The reference names no prim, so USD resolves it to the sub-layer's defaultPrim; without that
    // entry it would bring in nothing.
    EXPECT_NE(ReadLayer("Props/Hero_Body.usda").find("defaultPrim = \"Hero_Body\""),
              std::string::npos);
}

TEST_F(SubLayerFilesTest, ModelLayerReferencesRelativeToItsOwnFolderAsSubcomponents) {
    const auto root = RootWriter();
    ModelLayerWriter component(root.get());
    // The stage comes first: its file, Props/Hero.usda, is what the references below are made
    // relative to.
    ASSERT_EQ(component.CreateStage(File("Props/Hero.usda")), kStatusSuccess);
    const auto proxy = component.CreateProxy();
    const HostNode skeleton = Named("Root");
    const HostNode mesh = Named("Body");
    // The format is filled in below the output folder, giving Props/Bones/Root.usda, yet the
    // reference reads @Bones/Root.usda@ because Hero.usda already lies in Props.
    const UsdPrim bones = Define(proxy, skeleton, kSkeletonLayerFormat.text, SdfPath("/Hero"));
    const UsdPrim meshes = Define(proxy, mesh, kMeshLayerFormat.text, SdfPath("/Hero"));
    ASSERT_TRUE(component.GetStage()->GetRootLayer()->Save());
    const std::string layer = ReadLayer("Props/Hero.usda");
    for (const auto& [opening, reference] :
         {std::pair{"def \"Root\"", "@Bones/Root.usda@"}, {"def \"Body\"", "@Meshes/Body.usda@"}}) {
        const std::string block = PrimBlock(layer, opening);
        EXPECT_NE(block.find(std::string("prepend references = ") + reference), std::string::npos)
            << block;
        EXPECT_NE(block.find("kind = \"subcomponent\""), std::string::npos) << block;
    }
}

TEST_F(SubLayerFilesTest, RecordsGivingOneFileGetFilesOfTheirOwn) {
    struct Case {
        std::optional<const char*> first;
        std::optional<const char*> second;
        const char* firstFile;
        const char* secondFile;
    };
    // Names meet in one file for different reasons: Arm.L and Arm L clean up to the same name,
    // while Body and body are one file where the file system ignores case. The second record gets
    // _0, so the nameless _ becomes __0.
    const Case cases[] = {
        {"Arm.L", "Arm L", "Props/Meshes/Arm_L.usda", "Props/Meshes/Arm_L_0.usda"},
        {"Body", "body", "Props/Meshes/Body.usda", "Props/Meshes/body_0.usda"},
        {"Walk", "Walk", "Props/Meshes/Walk.usda", "Props/Meshes/Walk_0.usda"},
        {std::nullopt, std::nullopt, "Props/Meshes/_.usda", "Props/Meshes/__0.usda"},
    };
    for (const Case& c : cases) {
        // Cuts the 13 characters of "Props/Meshes/", so the first case has the root
        // Arm_L.usda.root.usda and no two cases share a root file.
        const auto root = RootWriter(std::string(c.firstFile).substr(13) + ".root.usda");
        const HostNode first = Named(c.first.value_or(nullptr));
        const HostNode second = Named(c.second.value_or(nullptr));
        const auto proxy = root->CreateProxy();
        ModelLayerWriter firstWriter(root.get());
        ModelLayerWriter secondWriter(root.get());
        // Both layers are still open when the second is made.
        EXPECT_EQ(WriteSubLayer(proxy, firstWriter, &first, kMeshLayerFormat.text),
                  File(c.firstFile));
        EXPECT_EQ(WriteSubLayer(proxy, secondWriter, &second, kMeshLayerFormat.text),
                  File(c.secondFile));
        EXPECT_FALSE(root->context.subLayerFailed) << c.secondFile;
        // A nameless record writes no prim, so there is none to look for. The suffix is on the
        // file alone: Arm_L_0.usda holds the prim Arm_L.
        if (c.second) {
            // The second file holds the second record's own prim.
            EXPECT_NE(ReadLayer(c.secondFile)
                          .find(std::string("def Xform \"") + MakeValidName(&second) + "\""),
                      std::string::npos)
                << c.secondFile;
        }
    }
}

TEST_F(SubLayerFilesTest, SiblingsOfOneNameReferenceTheirOwnFiles) {
    const auto root = RootWriter();
    const HostNode first = Named("Arm");
    const HostNode second = Named("Arm");
    const auto proxy = root->CreateProxy();
    ModelLayerWriter firstWriter(root.get());
    ModelLayerWriter secondWriter(root.get());
    DefineSubLayerReference(proxy, firstWriter, &first, kMeshLayerFormat.text, SdfPath("/Scene"));
    DefineSubLayerReference(proxy, secondWriter, &second, kMeshLayerFormat.text, SdfPath("/Scene"));
    ASSERT_TRUE(root->stage->GetRootLayer()->Save());
    const std::string layer = ReadLayer("scene.usda");
    // The closing quote keeps this search from matching Arm_0. Prim paths and file names are made
    // unique separately; here both come to Arm_0 for the second record.
    EXPECT_NE(PrimBlock(layer, "def \"Arm\"").find("@Props/Meshes/Arm.usda@"), std::string::npos)
        << layer;
    EXPECT_NE(PrimBlock(layer, "def \"Arm_0\"").find("@Props/Meshes/Arm_0.usda@"),
              std::string::npos)
        << layer;
}

TEST(SubLayerPathsTest, FileWithoutRelativeFormGetsNoEmptyAssetPath) {
    LocalAssetPathHelper helper;
    ASSERT_TRUE(helper.SetFilePath("C:/Out/Props/Hero.usda"));
    const UsdStageRefPtr stage = UsdStage::CreateInMemory("relative");
    const UsdPrim prim = stage->DefinePrim(SdfPath("/Hero"));
    SdfLayer& layer = *stage->GetRootLayer();

    // Another drive, or a network share as in the next check, has no relative form from
    // C:/Out/Props. Nothing is authored then, because a reference with an empty asset path would
    // point back into its own layer.
    EXPECT_FALSE(AddSubLayerReference(helper, prim, "D:/Other/Props/Meshes/Body.usda"));
    EXPECT_FALSE(prim.HasAuthoredReferences());
    EXPECT_FALSE(AppendSubLayer(helper, layer, "//server/share/Motions/Walk.usda"));
    EXPECT_TRUE(layer.GetSubLayerPaths().empty());

    EXPECT_TRUE(AddSubLayerReference(helper, prim, "C:/Out/Props/Meshes/Body.usda"));
    EXPECT_TRUE(AppendSubLayer(helper, layer, "C:/Out/Motions/Walk.usda"));
    // One step up from C:/Out/Props reaches C:/Out, then Motions/Walk.usda. The refused share left
    // no entry.
    EXPECT_EQ(layer.GetSubLayerPaths(), std::vector<std::string>{"../Motions/Walk.usda"});
}

TEST_F(SubLayerFilesTest, LayerFileRefusedByTheFileSystemFailsTheExportButKeepsTheReference) {
    const auto root = RootWriter();
    // Common file systems limit a file name to about 255 characters, so one of 600 is refused.
    const std::string longName(600, 'n');
    const HostNode record = Named(longName.c_str());
    const UsdPrim prim = Define(root->CreateProxy(), record, kMeshLayerFormat.text);
    // The returned prim is valid even though its file failed, so the failure shows in this flag
    // and not in the return value.
    EXPECT_TRUE(root->context.subLayerFailed);
    ASSERT_TRUE(prim.IsValid());
    EXPECT_TRUE(prim.HasAuthoredReferences());
}

}  // namespace
}  // namespace exporter::layered_test

/*
 * Checks SubStageWriter, which gives a record writer a stage and file of its own below a parent
 * writer. CreateStage opens the layer; Write then fills it, makes the written prim the default
 * prim and, when the second template argument is 1, marks it as a component. Prim paths are kept
 * per layer, while export context, options and end frame come from the root writer, so a failure
 * in a sub-layer shows in the root's context.
 */
#include "layered/sub_stage_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "layered_fixture.h"
#include "test_record_writer.h"
#include "usd/sdf/layer.h"
#include "writer/status.h"

namespace exporter::layered_test {
namespace {

using ModelLayerWriter = SubStageWriter<XformAspectWriter, 1>;
using PlainLayerWriter = SubStageWriter<XformAspectWriter, 0>;

class SubStageWriterTest : public LayeredFixture {
  protected:
    HostNode Named(const char* name) const {
        HostNode node{};
        node.name = name;
        return node;
    }
};

TEST_F(SubStageWriterTest, ModelLayerMakesTheWrittenPrimAComponentDefaultPrim) {
    const auto root = RootWriter();
    const HostNode hero = Named("Hero");
    {
        ModelLayerWriter writer(root.get());
        EXPECT_TRUE(writer.IsModelLayer());
        ASSERT_EQ(writer.CreateStage(File("Props/Hero.usda")), kStatusSuccess);
        EXPECT_EQ(writer.Write(&hero), kStatusSuccess);
    }
    {
        PlainLayerWriter writer(root.get());
        EXPECT_FALSE(writer.IsModelLayer());
        ASSERT_EQ(writer.CreateStage(File("Motions/Hero.usda")), kStatusSuccess);
        EXPECT_EQ(writer.Write(&hero), kStatusSuccess);
    }
    const std::string model = ReadLayer("Props/Hero.usda");
    EXPECT_NE(model.find("defaultPrim = \"Hero\""), std::string::npos) << model;
    EXPECT_NE(model.find("kind = \"component\""), std::string::npos) << model;
    // Stamped like every stage of the export.
    EXPECT_NE(model.find("upAxis = \"Z\""), std::string::npos) << model;
    EXPECT_NE(model.find("metersPerUnit = 0.01"), std::string::npos) << model;
    const std::string plain = ReadLayer("Motions/Hero.usda");
    // The default prim is set without the model flag too, since a reference that names no prim
    // depends on it. The kind is left to model layers.
    EXPECT_NE(plain.find("defaultPrim = \"Hero\""), std::string::npos) << plain;
    EXPECT_EQ(plain.find("kind"), std::string::npos) << plain;
    EXPECT_FALSE(root->context.subLayerFailed);
}

TEST_F(SubStageWriterTest, ExportQuestionsReachTheRootWriterAtAnyDepth) {
    options.writeUsda = 0;
    const auto root = RootWriter();
    root->endFrame = 100;
    ModelLayerWriter node(root.get());
    // The parent is itself a sub-stage writer, so a question put to `mesh` passes two levels to
    // reach the root.
    ModelLayerWriter mesh(&node);
    EXPECT_EQ(&mesh.GetExportContext(), &root->context);
    // The end frame can grow but not shrink: 100 becomes 120, and asking for 50 afterwards still
    // returns 120.
    EXPECT_EQ(mesh.ExtendEndFrame(120), 120u);
    EXPECT_EQ(mesh.ExtendEndFrame(50), 120u);
    EXPECT_EQ(root->endFrame, 120u);
    EXPECT_EQ(mesh.options.writeUsda, 0u);
    EXPECT_EQ(mesh.options.framesPerSecond, root->options.framesPerSecond);
    // Every helper hangs off the root's: sub-layers resolve in the output folder.
    EXPECT_EQ(mesh.GetAssetPathHelper()->GetOutputFolder(),
              root->GetAssetPathHelper()->GetOutputFolder());
}

TEST_F(SubStageWriterTest, EachLayerHandsOutItsOwnPrimPaths) {
    const auto root = RootWriter();
    const HostNode first = Named("Arm");
    const HostNode second = Named("Arm");
    ModelLayerWriter a(root.get());
    ModelLayerWriter b(root.get());
    SdfPath inA;
    SdfPath inB;
    ASSERT_TRUE(a.GetPathRegistry().RegisterUniquePath(&first, SdfPath::AbsoluteRootPath(), inA));
    // This registry knows nothing of the path handed out by the other, so both records get /Arm
    // without a suffix.
    ASSERT_TRUE(b.GetPathRegistry().RegisterUniquePath(&second, SdfPath::AbsoluteRootPath(), inB));
    EXPECT_EQ(inA, SdfPath("/Arm"));
    EXPECT_EQ(inB, SdfPath("/Arm"));
}

TEST_F(SubStageWriterTest, RefusedLayerFilesLeaveNoStageAndFailTheExport) {
    struct Case {
        const char* what;
        std::string path;
    };
    const auto root = RootWriter();
    // A sibling of the output folder with a valid layer extension, so the location is what gets
    // the file refused.
    const std::string outside =
        (std::filesystem::path(OutputFolder()).parent_path() / "Other" / "Hero.usda").string();
    for (const Case& c : {Case{"outside the output folder", outside},
                          Case{"not a layer extension", File("Props/Hero.txt")}}) {
        // Without this reset, the flag raised by the first case would satisfy the check of the
        // second.
        root->context.subLayerFailed = false;
        ModelLayerWriter writer(root.get());
        EXPECT_EQ(writer.CreateStage(c.path), kStatusFailure) << c.what;
        EXPECT_EQ(writer.GetStage(), nullptr) << c.what;
        EXPECT_TRUE(root->context.subLayerFailed) << c.what;
        EXPECT_FALSE(std::filesystem::exists(c.path)) << c.what;
    }
}

TEST_F(SubStageWriterTest, WriteWithoutStageFailsAndWritesNothing) {
    const auto root = RootWriter();
    const HostNode hero = Named("Hero");
    ModelLayerWriter writer(root.get());
    EXPECT_EQ(writer.Write(&hero), kStatusFailure);
    // scene.usda comes from RootWriter; a sub-layer file would make the list longer.
    EXPECT_EQ(WrittenFiles(), std::vector<std::string>{"scene.usda"});
}

TEST_F(SubStageWriterTest, RecordWritingNothingLeavesAStampedLayerWithoutDefaultPrim) {
    const auto root = RootWriter();
    const HostNode nameless = Named(nullptr);
    ModelLayerWriter writer(root.get());
    ASSERT_EQ(writer.CreateStage(File("Props/_.usda")), kStatusSuccess);
    // Writing no prim for a nameless record counts as success. The layer remains, but has no prim
    // to name as default or to give a kind.
    EXPECT_EQ(writer.Write(&nameless), kStatusSuccess);
    // Read while the writer is still alive, so Write itself has to save the layer.
    const std::string layer = ReadLayer("Props/_.usda");
    EXPECT_NE(layer.find("upAxis = \"Z\""), std::string::npos) << layer;
    EXPECT_EQ(layer.find("defaultPrim"), std::string::npos) << layer;
    EXPECT_EQ(layer.find("kind"), std::string::npos) << layer;
}

TEST_F(SubStageWriterTest, LayerThatCannotBeOpenedTwiceFailsTheExport) {
    const auto root = RootWriter();
    ModelLayerWriter first(root.get());
    ModelLayerWriter second(root.get());
    // `first` stays alive and keeps the layer open, which makes the second CreateStage fail. This
    // is why file names have to be unique within an export.
    ASSERT_EQ(first.CreateStage(File("Props/Hero.usda")), kStatusSuccess);
    EXPECT_EQ(second.CreateStage(File("Props/Hero.usda")), kStatusFailure);
    EXPECT_TRUE(root->context.subLayerFailed);
}

}  // namespace
}  // namespace exporter::layered_test

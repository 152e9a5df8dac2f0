/*
 * Exercises StageWriter's public calls: creating a stage at a path, writing a scene into it,
 * tracking the end frame, exporting motions, and handing out helpers and proxies. CreateStage must
 * succeed before Write can. Several tests also check which members a failed call leaves changed,
 * since callers can read filePath, folder, scene and endFrame directly.
 */
#include "writer/stage_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/export_fixture.h"
#include "usd/sdf/field_keys.h"
#include "usd/usdGeom/metrics.h"
#include "usd/usdGeom/tokens.h"
#include "writer/stage_writer_proxy.h"
#include "writer/status.h"

namespace exporter {
namespace {

class StageWriterTest : public test_support::ExportFixture {
  protected:
    // Runs anew for each test, so every test starts with an unused writer that holds the fixture's
    // options.
    StageWriterTest() { writer.options = options; }
    StageWriter writer;
};

// Only the path used to create the file is normalised: "/a/./b/../hero.usd" is created as
// "/a/hero.usd". The folder member is the given text up to the last slash of either kind, here
// "/a/./b/..", with its dots kept.
TEST_F(StageWriterTest, CreatesStageAtNormalisedPathAndKeepsPathAsGiven) {
    // Each path is given below the temporary output folder.
    struct Case {
        const char* relative;   // as given, after the output folder
        const char* createdAt;  // the file that must exist, after the output folder
        const char* folder;     // the folder member, after the output folder
    };
    const Case cases[] = {
        {"\\sub\\hero.usda", "/sub/hero.usda", "\\sub"},
        {"/a/./b/../hero.usd", "/a/hero.usd", "/a/./b/.."},
        {"/mixed\\hero.usdc", "/mixed/hero.usdc", "/mixed"},
    };
    for (const Case& c : cases) {
        StageWriter local;
        local.options = options;
        const std::string given = OutputFolder() + c.relative;
        ASSERT_EQ(local.CreateStage(given), kStatusSuccess) << given;
        EXPECT_TRUE(std::filesystem::exists(OutputFolder() + c.createdAt)) << given;
        EXPECT_EQ(local.filePath, given);
        EXPECT_EQ(local.folder, OutputFolder() + c.folder);
    }
}

// A bare name is resolved against the working directory, and the folder stays an empty string, not
// ".".
TEST_F(StageWriterTest, BareFileNameHasNoFolder) {
    ASSERT_EQ(writer.CreateStage("hero.usda"), kStatusSuccess);
    EXPECT_TRUE(std::filesystem::exists(WorkingDirectory() / "hero.usda"));
    EXPECT_EQ(writer.filePath, "hero.usda");
    EXPECT_EQ(writer.folder, "");
}

// The extension is matched by case, so "USDA" is refused like "txt" or none at all. The refusal
// comes before any member is assigned.
TEST_F(StageWriterTest, RefusedPathCreatesNothingAndChangesNothing) {
    for (const char* name : {"hero.txt", "hero.USDA", "hero"}) {
        const std::string path = OutputPath(name);
        EXPECT_EQ(writer.CreateStage(path), kStatusFailure) << name;
        EXPECT_FALSE(std::filesystem::exists(path)) << name;
    }
    EXPECT_FALSE(writer.stage);
    EXPECT_EQ(writer.filePath, "");
    EXPECT_EQ(writer.folder, "");
}

TEST_F(StageWriterTest, NewStageIsStampedAndSaved) {
    const std::string path = OutputPath("stamped.usda");
    ASSERT_EQ(writer.CreateStage(path), kStatusSuccess);
    EXPECT_EQ(UsdGeomGetStageUpAxis(writer.stage), UsdGeomTokens->z);
    EXPECT_EQ(UsdGeomGetStageMetersPerUnit(writer.stage), 0.01);
    EXPECT_EQ(writer.stage->GetFramesPerSecond(), 24.0);
    EXPECT_EQ(writer.stage->GetTimeCodesPerSecond(), 24.0);
    // CreateStage saves the stamps itself, which is why the file can be read below without a call
    // to Write.
    EXPECT_FALSE(writer.stage->GetRootLayer()->IsDirty());

    const std::string text = test_support::ReadTextFile(path);
    for (const char* line : {"upAxis = \"Z\"", "metersPerUnit = 0.01", "framesPerSecond = 24",
                             "timeCodesPerSecond = 24"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    ExpectUsdReads(path);
}

// Without a stage, Write fails before it stores the scene pointer. Neither failure spoils the
// writer: the last call succeeds on the same object.
TEST_F(StageWriterTest, WriteNeedsStageAndScene) {
    builder.AddRoot("Hero");
    const hostscene::OwnedScene scene = BuildScene();
    EXPECT_EQ(writer.Write(scene.Scene()), kStatusFailure);
    EXPECT_EQ(writer.scene, nullptr);
    ASSERT_EQ(writer.CreateStage(OutputPath("hero.usda")), kStatusSuccess);
    EXPECT_EQ(writer.Write(nullptr), kStatusFailure);
    EXPECT_EQ(writer.Write(scene.Scene()), kStatusSuccess);
}

TEST_F(StageWriterTest, EndFrameOnlyRises) {
    writer.endFrame = 30;
    EXPECT_EQ(writer.ExtendEndFrame(10), 30u);
    EXPECT_EQ(writer.endFrame, 30u);
    EXPECT_EQ(writer.ExtendEndFrame(40), 40u);
    // The largest unsigned value must win over 40; compared as a signed number it would be -1 and
    // be ignored.
    EXPECT_EQ(writer.ExtendEndFrame(0xFFFFFFFFu), 0xFFFFFFFFu);
}

// The end frame, path and scene are set before the root node is looked for, so they stay changed
// although the call fails. No stage is opened on this path.
TEST_F(StageWriterTest, ExportMotionsResetsEndFrameAndNeedsRootNode) {
    const hostscene::OwnedScene empty = BuildScene();
    writer.endFrame = 50;
    EXPECT_EQ(writer.ExportMotions("out\\motion.usda", empty.Scene()), kStatusNoRootNode);
    EXPECT_EQ(writer.endFrame, 0u);
    EXPECT_EQ(writer.filePath, "out\\motion.usda");
    EXPECT_EQ(writer.folder, "out");
    EXPECT_EQ(writer.scene, empty.Scene());
    EXPECT_FALSE(writer.stage);
}

TEST_F(StageWriterTest, HandsOutHelpersAndProxiesOverItself) {
    ASSERT_EQ(writer.CreateStage(OutputPath("hero.usda")), kStatusSuccess);
    const std::shared_ptr<AssetPathHelperBase> sub = writer.CreateSubAssetPathHelper();
    EXPECT_EQ(sub->GetOutputFolder(), writer.GetAssetPathHelper()->GetOutputFolder());
    EXPECT_NE(writer.CreateSubAssetPathHelper(), sub);

    // Proxies are separate objects over one writer: they return its own registry and context, and
    // raising the end frame through a proxy raises the writer's.
    const std::shared_ptr<StageWriterProxy> proxy = writer.CreateProxy();
    EXPECT_NE(writer.CreateProxy(), proxy);
    EXPECT_EQ(proxy->GetStage(), writer.stage);
    EXPECT_EQ(&proxy->GetPathRegistry(), &writer.pathRegistry);
    EXPECT_EQ(&proxy->GetExportContext(), &writer.context);
    EXPECT_EQ(proxy->ExtendEndFrame(12), 12u);
    EXPECT_EQ(writer.endFrame, 12u);
    EXPECT_TRUE(proxy->IsUsdaOutput());
    // Changed after the proxy was made, to show that it reads the writer's current options and not
    // a copy.
    writer.options.writeUsda = 0;
    EXPECT_FALSE(proxy->IsUsdaOutput());
    EXPECT_FALSE(writer.IsModelLayer());
}

}  // namespace
}  // namespace exporter

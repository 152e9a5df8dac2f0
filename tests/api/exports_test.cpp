#include "api/exports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/scene/sample_scene.h"
#include "module_setup.h"
#include "platform/omniclient/standin.h"
#include "support/export_fixture.h"

namespace {

constexpr uint32_t kFailure = 0x80000000u;

class ExportsTest : public test_support::ExportFixture {
  protected:
    ExportsTest() {
        EXPECT_EQ(api_test::FirstInitializeResult(), 0u);
        omniclient_standin::SetServerRoot(server_.Path().string());
    }
    ~ExportsTest() override {
        omniUsdLiveWaitForPendingUpdates();
        omniclient_standin::SetServerRoot("");
    }
    std::filesystem::path ServerFile(const char* relative) const {
        return server_.Path() / relative;
    }

    test_support::TempFolder server_;
};

TEST_F(ExportsTest, NullArgumentsAreRefused) {
    builder.AddRoot("Root");
    const hostscene::OwnedScene scene = BuildScene();
    const std::string path = OutputPath("hero.usda");
    const HostExportOptions* noOptions = nullptr;
    EXPECT_EQ(ExportUSD(nullptr, scene.Scene(), &options), kFailure);
    EXPECT_EQ(ExportUSD(path.c_str(), nullptr, &options), kFailure);
    EXPECT_EQ(ExportUSD(path.c_str(), scene.Scene(), noOptions), kFailure);
    EXPECT_EQ(UploadUSD(nullptr, scene.Scene(), &options), kFailure);
    EXPECT_EQ(UploadUSD("omniverse://h/a.usda", nullptr, &options), kFailure);
    EXPECT_EQ(UploadUSD("omniverse://h/a.usda", scene.Scene(), noOptions), kFailure);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ExportsTest, ExportWritesAStageRealUsdReads) {
    builder.AddRoot("Hero");
    const std::string path = OutputPath("hero.usda");
    ASSERT_EQ(Export(BuildScene(), path), 0u);
    ExpectUsdReads(path);
}

TEST_F(ExportsTest, MotionsOnlyWithoutRootNodeReturnsOneAndWritesNothing) {
    options.motionsOnly = 1;
    const std::string path = OutputPath("motions.usda");
    EXPECT_EQ(Export(BuildScene(), path), 1u);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(path).parent_path()));
}

TEST_F(ExportsTest, UploadRefusesUrlsThatAreNotOmniverseFiles) {
    builder.AddRoot("Hero");
    const hostscene::OwnedScene scene = BuildScene();
    for (const char* url : {"http://h/hero.usda", "omniverse://h", "hero.usda", ""}) {
        EXPECT_EQ(Upload(scene, url), kFailure) << url;
    }
    EXPECT_TRUE(std::filesystem::is_empty(server_.Path()));
}

TEST_F(ExportsTest, UploadWritesTheWholeStageEvenInMotionsOnlyMode) {
    options.motionsOnly = 1;
    builder.AddRoot("Hero");
    const int waitsBefore = omniclient_standin::Observe().pendingUpdateWaits;
    ASSERT_EQ(Upload(BuildScene(), "omniverse://h/scenes/hero.usda"), 0u);
    // The live layer is flushed at the start and at the end of the write.
    EXPECT_GE(omniclient_standin::Observe().pendingUpdateWaits - waitsBefore, 2);
    const std::filesystem::path file = ServerFile("h/scenes/hero.usda");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(test_support::ReadTextFile(file).find("defaultPrim = \"Hero\""), std::string::npos);
    ExpectUsdReads(file.string());
}

TEST_F(ExportsTest, ErrorsDuringTheExportBecomeTheFailureStatus) {
    builder.AddRoot("Hero");
    builder.Scene().renderSettingsPath = "override.json";
    const hostscene::OwnedScene scene = BuildScene();
    struct Case {
        const char* usdmap;    // null: no settings file
        const char* override;  // null: no override file
    };
    const Case cases[] = {
        {"{ not json", nullptr},
        {R"({"maxBounces": 1e20})", nullptr},
        {R"({"optixDenoiser": 1})", nullptr},
        {nullptr, "[1, 2]"},
        {nullptr, R"({"rtx:v": [1, "x"]})"},
        {nullptr, "// comment\n{}"},
    };
    int index = 0;
    for (const Case& c : cases) {
        std::filesystem::remove(WorkingDirectory() / "usdmap.json");
        std::filesystem::remove(WorkingDirectory() / "override.json");
        if (c.usdmap) test_support::WriteTextFile(WorkingDirectory() / "usdmap.json", c.usdmap);
        if (c.override)
            test_support::WriteTextFile(WorkingDirectory() / "override.json", c.override);
        const std::string path = OutputPath("bad" + std::to_string(index++) + ".usda");
        EXPECT_EQ(Export(scene, path), kFailure) << (c.usdmap ? c.usdmap : c.override);
    }
}

TEST_F(ExportsTest, PathsThatAreNotUtf8Fail) {
    builder.AddRoot("Hero");
    EXPECT_EQ(Export(BuildScene(), OutputPath("bad\xff.usda")), kFailure);
}

// USD refuses to open a layer whose frame rate is 0: no export road writes one.
TEST_F(ExportsTest, ZeroFrameRateIsRefusedBeforeAnythingIsWritten) {
    const hostscene::OwnedScene scene = hostscene::BuildSampleScene();
    options.framesPerSecond = 0;
    EXPECT_EQ(Export(scene, OutputPath("hero.usda")), kFailure);
    EXPECT_EQ(Upload(scene, "omniverse://h/hero.usda"), kFailure);
    options.motionsOnly = 1;
    EXPECT_EQ(Export(scene, OutputPath("motions.usda")), kFailure);
    EXPECT_FALSE(std::filesystem::exists(OutputFolder()));
    EXPECT_TRUE(std::filesystem::is_empty(server_.Path()));
}

// The final wait for pending updates comes on every way out of the write.
TEST_F(ExportsTest, RefusedUploadStillWaitsForPendingUpdates) {
    const hostscene::NodeId root = builder.AddRoot("Hero");
    builder.AddNode(root, "Child");
    hostscene::OwnedScene scene = BuildScene();
    const auto waitsOf = [&](const char* url) {
        const int before = omniclient_standin::Observe().pendingUpdateWaits;
        const uint32_t status = Upload(scene, url);
        return std::pair(status, omniclient_standin::Observe().pendingUpdateWaits - before);
    };
    const auto [goodStatus, goodWaits] = waitsOf("omniverse://h/good.usda");
    ASSERT_EQ(goodStatus, 0u);

    // The child holds the root as its child: a tree the walk refuses.
    HostNode* rootNode = scene.MutableNode(root);
    HostNode* child = const_cast<HostNode*>(rootNode->children);
    child->children = rootNode;
    child->childCount = 1;
    const auto [refusedStatus, refusedWaits] = waitsOf("omniverse://h/refused.usda");
    EXPECT_EQ(refusedStatus, kFailure);
    EXPECT_EQ(refusedWaits, goodWaits);
}

}  // namespace

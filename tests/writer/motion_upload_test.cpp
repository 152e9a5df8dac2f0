/*
 * These tests upload a scene to Omniverse URLs that a temporary folder serves, then read the
 * results straight from that folder. The module has to be initialised and the server root set
 * before an upload.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "api/exports.h"
#include "platform/omniclient/standin.h"
#include "skel_export_fixture.h"

namespace exporter::skel_test {
namespace {

// Layers at Omniverse URLs are served once the module has registered its plug-ins, which
// a process does only once.
uint32_t InitializeOnce() {
    static const uint32_t result = InitializeModule();
    return result;
}

class MotionUploadTest : public SkelExportTest {
  protected:
    MotionUploadTest() {
        EXPECT_EQ(InitializeOnce(), 0u);
        omniclient_standin::SetServerRoot(server.Path().string());
    }
    // Pending updates are waited for while the root is still set and the folder still exists:
    // members are destroyed only after this body has run.
    ~MotionUploadTest() override {
        omniUsdLiveWaitForPendingUpdates();
        omniclient_standin::SetServerRoot("");
    }

    test_support::TempFolder server;
};

TEST_F(MotionUploadTest, MotionLayersGoToTheMotionsFolderWhateverMotionsOnlyHolds) {
    const NodeId hips = Joint(std::nullopt, "Hips");
    AddMotion("Walk", {0, 5}, {hips});
    const hostscene::OwnedScene scene = BuildScene();
    for (uint32_t motionsOnly : {0u, 1u}) {
        options.motionsOnly = motionsOnly;
        const std::string folder = "h/take" + std::to_string(motionsOnly);
        ASSERT_EQ(Upload(scene, "omniverse://" + folder + "/hero.usda"), 0u) << motionsOnly;
        const std::filesystem::path motion = server.Path() / folder / "Motions" / "Walk.usda";
        ASSERT_TRUE(std::filesystem::exists(motion)) << motionsOnly;
        EXPECT_NE(test_support::ReadTextFile(motion).find("rotations.timeSamples"),
                  std::string::npos);
        const std::string root = test_support::ReadTextFile(server.Path() / folder / "hero.usda");
        EXPECT_NE(root.find("@./Motions/Walk.usda@"), std::string::npos) << root;
    }
    ExpectUsdReads((server.Path() / "h/take1/Motions/Walk.usda").string());
}

}  // namespace
}  // namespace exporter::skel_test

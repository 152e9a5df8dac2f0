// Motion layers go to the "Motions" folder beside the root layer, however the root layer's
// path separates its folders, and the skeleton's reference finds them there.

#include <filesystem>
#include <string>

#include "skel_export_fixture.h"

namespace exporter::skel_test {
namespace {

class MotionLayerFolderTest : public SkelExportTest {};

TEST_F(MotionLayerFolderTest, BackslashedPathPutsMotionsBesideTheRootLayer) {
    const NodeId hips = Joint(std::nullopt, "Hips");
    AddMotion("Walk", {0, 5}, {hips});
    const hostscene::OwnedScene scene = BuildScene();
    // Relative to the working directory, as a host on Windows gives it.
    std::filesystem::create_directories(WorkingDirectory() / "out" / "sub");
    ASSERT_EQ(Export(scene, "out\\sub\\hero.usda"), 0u);

    const std::filesystem::path root = WorkingDirectory() / "out" / "sub" / "hero.usda";
    ASSERT_TRUE(std::filesystem::exists(root));
    EXPECT_TRUE(std::filesystem::exists(root.parent_path() / "Motions" / "Walk.usda"));
    for (const auto& entry : std::filesystem::directory_iterator(WorkingDirectory())) {
        EXPECT_EQ(entry.path().filename().string().find('\\'), std::string::npos) << entry.path();
    }
    if (!test_support::UsdCheckAvailable()) return;
    // Composed, the skeleton's animation holds the motion's samples.
    const json stage = ReadBack(root, /*flatten=*/true);
    const json rotations =
        PropertyOf(PrimAt(stage, std::string(kSkelPath) + "/Animation"), "rotations");
    EXPECT_TRUE(rotations.contains("timeSamples")) << rotations.dump();
}

}  // namespace
}  // namespace exporter::skel_test

// Motion layers that cannot be created or saved in a full export: the motion is skipped,
// everything else is written, and the export says it failed.

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "child_process.h"
#include "host/scene/sample_scene.h"
#include "support/export_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace reliability;

constexpr uint32_t kFailure = 0x80000000u;

struct MotionsFault {
    const char* name;
    std::function<void(const fs::path& motions)> make;
    // The process must not write past folder permissions (it may run as root).
    bool needsPermissions;
};

const MotionsFault kFaults[] = {
    {"FileNamedMotionsInTheWay",
     [](const fs::path& motions) { test_support::WriteTextFile(motions, "not a folder"); }, false},
    {"UnwritableMotionsFolder",
     [](const fs::path& motions) {
         fs::create_directories(motions);
         chmod(motions.c_str(), 0555);
     },
     true},
};

class MotionLayerFaultTest : public test_support::ExportFixture,
                             public testing::WithParamInterface<MotionsFault> {
  protected:
    MotionLayerFaultTest() : motions_(fs::path(OutputFolder()) / "Motions") {
        fs::create_directories(OutputFolder());
    }
    ~MotionLayerFaultTest() override { chmod(motions_.c_str(), 0755); }

    fs::path motions_;
};

TEST_P(MotionLayerFaultTest, ExportFailsAfterWritingEverythingElse) {
    GetParam().make(motions_);
    const hostscene::OwnedScene scene = hostscene::BuildSampleScene();
    const std::string path = OutputPath("hero.usda");
    const int result = RunInChild([&] {
        if (GetParam().needsPermissions && !DropFilePermissionOverride()) return kChildSkipped;
        return Export(scene, path) == kFailure ? kChildPassed : kChildFailed;
    });
    if (result == kChildSkipped) GTEST_SKIP() << "folder permissions cannot be made to apply";
    ASSERT_EQ(result, kChildPassed) << "the export did not fail with 0x80000000";

    const std::string text = test_support::ReadTextFile(path);
    for (const char* written : {"def SkelRoot", "def Skeleton", "def Mesh", "renderSettings"}) {
        EXPECT_NE(text.find(written), std::string::npos) << written << "\n" << text;
    }
    // No reference to a layer that is not there.
    EXPECT_EQ(text.find("@./Motions/"), std::string::npos) << text;
    ExpectUsdReads(path);
}

INSTANTIATE_TEST_SUITE_P(Faults, MotionLayerFaultTest, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

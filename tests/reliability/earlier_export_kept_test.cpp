// An export that fails leaves the file an earlier export put at its path byte for byte:
// a malformed settings or override file, a tree the walk refuses, a full disk at the final
// save. An export that succeeds replaces it with a file real USD reads.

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

struct Failure {
    const char* name;
    // Makes the failure happen between the good export and the failing one.
    std::function<void(const fs::path& workingDirectory, hostscene::OwnedScene& scene,
                       const fs::path& outputFolder)>
        make;
    // Needs a disk of its own, which only a child process can mount.
    bool fillsDisk;
};

// The root's first child holds the root as its child: the walk would never end.
void MakeCyclic(hostscene::OwnedScene& scene) {
    HostNode* root = const_cast<HostNode*>(scene.Scene()->rootNode);
    HostNode* child = const_cast<HostNode*>(root->children);
    child->children = root;
    child->childCount = 1;
}

const Failure kFailures[] = {
    {"MalformedSettingsFile",
     [](const fs::path& wd, hostscene::OwnedScene&, const fs::path&) {
         test_support::WriteTextFile(wd / "usdmap.json", R"({ "maxBounces": )");
     },
     false},
    {"MalformedOverrideFile",
     [](const fs::path& wd, hostscene::OwnedScene&, const fs::path&) {
         test_support::WriteTextFile(wd / "override.json", R"({"rtx:a": [1, "x"]})");
     },
     false},
    {"TreeTheWalkRefuses",
     [](const fs::path&, hostscene::OwnedScene& scene, const fs::path&) { MakeCyclic(scene); },
     false},
    {"FullDiskAtTheFinalSave",
     [](const fs::path&, hostscene::OwnedScene&, const fs::path& out) { FillDisk(out); }, true},
};

class EarlierExportTest : public test_support::ExportFixture,
                          public testing::WithParamInterface<Failure> {
  protected:
    EarlierExportTest() { fs::create_directories(OutputFolder()); }

    // Runs in a child when the failure needs a disk of its own.
    int ExportGoodThenFailing(const std::string& file) {
        hostscene::OwnedScene scene = hostscene::BuildSampleScene();
        scene.MutableScene()->renderSettingsPath = u"override.json";
        if (GetParam().fillsDisk && !MountPrivateDisk(OutputFolder(), 4 << 20)) {
            return kChildSkipped;
        }
        ChildChecks checks;
        const std::string path = OutputPath(file);
        if (!checks.Expect(Export(scene, path) == 0, "the good export succeeds")) {
            return checks.Result();
        }
        const std::string before = test_support::ReadTextFile(path);
        GetParam().make(WorkingDirectory(), scene, OutputFolder());
        checks.Expect(Export(scene, path) == kFailure, "the failing export fails");
        checks.Expect(test_support::ReadTextFile(path) == before, "the earlier file is intact");
        return checks.Result();
    }
};

TEST_P(EarlierExportTest, FailingExportKeepsTheEarlierFile) {
    for (const char* file : {"hero.usda", "hero.usdc"}) {
        const int result = GetParam().fillsDisk
                               ? RunInChild([&] { return ExportGoodThenFailing(file); })
                               : ExportGoodThenFailing(file);
        if (result == kChildSkipped) GTEST_SKIP() << "no private disk here";
        EXPECT_EQ(result, kChildPassed) << file << ": see the output above";
        fs::remove(WorkingDirectory() / "usdmap.json");
        fs::remove(WorkingDirectory() / "override.json");
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, EarlierExportTest, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

class ReplacedExportTest : public test_support::ExportFixture {};

// The second export is written over the first in one save: its own scene, stamped.
TEST_F(ReplacedExportTest, ASucceedingExportReplacesTheEarlierFile) {
    const std::string path = OutputPath("hero.usda");
    builder.AddRoot("First");
    ASSERT_EQ(Export(BuildScene(), path), 0u);

    hostscene::SceneBuilder second;
    second.AddRoot("Second");
    options.framesPerSecond = 30;
    ASSERT_EQ(Export(second.Build(), path), 0u);
    const std::string text = test_support::ReadTextFile(path);
    EXPECT_EQ(text.find("First"), std::string::npos) << text;
    for (const char* expected : {"def Xform \"Second\"", "defaultPrim = \"Second\"",
                                 "upAxis = \"Z\"", "framesPerSecond = 30"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    ExpectUsdReads(path);
}

}  // namespace

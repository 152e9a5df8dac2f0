// A folder that cannot be written and a full disk, at stage creation and at the final
// save: the export fails with 0x80000000 and the file already at the path keeps every byte.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "api/exports.h"
#include "child_process.h"
#include "host/scene/sample_scene.h"
#include "support/export_fixture.h"
#include "writer/stage_writer.h"
#include "writer/status.h"

namespace {

namespace fs = std::filesystem;
using namespace reliability;

constexpr uint32_t kFailure = 0x80000000u;

enum class Fault { ReadOnlyFolder, FullDisk, FileSizeLimit };
enum class When { AtCreation, AtSave };

struct DiskFaultCase {
    const char* name;
    Fault fault;
    When when;
};

constexpr DiskFaultCase kCases[] = {
    {"ReadOnlyFolderAtCreation", Fault::ReadOnlyFolder, When::AtCreation},
    {"ReadOnlyFolderAtSave", Fault::ReadOnlyFolder, When::AtSave},
    {"FullDiskAtCreation", Fault::FullDisk, When::AtCreation},
    {"FullDiskAtSave", Fault::FullDisk, When::AtSave},
    {"FileSizeLimitAtCreation", Fault::FileSizeLimit, When::AtCreation},
    {"FileSizeLimitAtSave", Fault::FileSizeLimit, When::AtSave},
};

class DiskFaultTest : public test_support::ExportFixture,
                      public testing::WithParamInterface<DiskFaultCase> {
  protected:
    DiskFaultTest() : folder_(OutputFolder()), path_((folder_ / "hero.usda").string()) {
        fs::create_directories(folder_);
    }
    ~DiskFaultTest() override { chmod(folder_.c_str(), 0755); }

    // Makes the fault happen to the calling (child) process; false when it cannot be made
    // here. `written` is the size of the file the fault must keep.
    bool InduceFault(uintmax_t written) const {
        switch (GetParam().fault) {
            case Fault::ReadOnlyFolder:
                return chmod(folder_.c_str(), 0555) == 0 && DropFilePermissionOverride() &&
                       !CanCreateFileIn(folder_);
            case Fault::FullDisk:
                return FillDisk(folder_);
            case Fault::FileSizeLimit:
                // At creation even the empty stage does not fit; at save only the scene not.
                return LimitFileSize(GetParam().when == When::AtCreation ? 4 : written + 16);
        }
        return false;
    }

    static bool CanCreateFileIn(const fs::path& folder) {
        const std::string probe = (folder / "probe").string();
        const int fd = open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0) return false;
        close(fd);
        unlink(probe.c_str());
        return true;
    }

    int ExportUnderFault() const {
        const hostscene::OwnedScene scene = hostscene::BuildSampleScene();
        if (GetParam().fault == Fault::FullDisk && !MountPrivateDisk(folder_, 1 << 20)) {
            return kChildSkipped;
        }
        ChildChecks checks;
        if (GetParam().when == When::AtCreation) {
            // An earlier export's file is at the path; the new export cannot write over it.
            if (!checks.Expect(Export(scene, path_) == 0, "the first export succeeds")) {
                return checks.Result();
            }
            const std::string before = test_support::ReadTextFile(path_);
            if (!InduceFault(before.size())) return kChildSkipped;
            checks.Expect(Export(scene, path_) == kFailure, "the export fails with 0x80000000");
            checks.Expect(test_support::ReadTextFile(path_) == before,
                          "the earlier file is intact");
            return checks.Result();
        }
        // The stage is created and stamped; the scene cannot be saved over it.
        exporter::StageWriter writer;
        writer.options = options;
        if (!checks.Expect(writer.CreateStage(path_) == exporter::kStatusSuccess,
                           "the stage is created")) {
            return checks.Result();
        }
        const std::string before = test_support::ReadTextFile(path_);
        if (!InduceFault(before.size())) return kChildSkipped;
        checks.Expect(writer.Write(scene.Scene()) == exporter::kStatusFailure,
                      "the scene write fails with 0x80000000");
        checks.Expect(test_support::ReadTextFile(path_) == before, "the created file is intact");
        return checks.Result();
    }

    fs::path folder_;
    std::string path_;
};

TEST_P(DiskFaultTest, ExportFailsAndKeepsTheEarlierFile) {
    const int result = RunInChild([this] { return ExportUnderFault(); });
    if (result == kChildSkipped) {
        GTEST_SKIP() << "this fault cannot be made here";
    }
    EXPECT_EQ(result, kChildPassed) << "see the child's output above";
}

INSTANTIATE_TEST_SUITE_P(Faults, DiskFaultTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class StampFaultTest : public test_support::ExportFixture {};

// Room for the new, empty layer but not for the stamped one: the earlier file is gone by
// then (a new layer is written at once, as USD does), and the export says so.
TEST_F(StampFaultTest, AStampThatCannotBeSavedFailsTheExport) {
    const hostscene::OwnedScene scene = hostscene::BuildSampleScene();
    const std::string path = OutputPath("hero.usda");
    const int result = RunInChild([&] {
        if (!LimitFileSize(64)) return kChildSkipped;
        return Export(scene, path) == kFailure ? kChildPassed : kChildFailed;
    });
    if (result == kChildSkipped) GTEST_SKIP() << "no file-size limit here";
    EXPECT_EQ(result, kChildPassed);
    ExpectUsdReads(path);
}

}  // namespace

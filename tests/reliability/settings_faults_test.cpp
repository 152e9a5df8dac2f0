// Settings and override files that cannot be read, that are folders, or that nest far
// deeper than any real file: the export fails with 0x80000000, never with a crash.

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "child_process.h"
#include "support/export_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace reliability;

constexpr uint32_t kFailure = 0x80000000u;
constexpr int kDeep = 100000;

// The count must not be negative, as it is converted to an unsigned size for the reservation.
// Repeated("a~", 3) gives "a~a~a~".
std::string Repeated(const std::string& unit, int count) {
    std::string text;
    text.reserve(unit.size() * count);
    for (int i = 0; i < count; ++i) text += unit;
    return text;
}

struct SettingsFault {
    const char* name;
    // Makes the fault in the working directory (usdmap.json) or at override.json there.
    std::function<void(const fs::path& workingDirectory)> make;
    // The process must not read past file permissions (it may run as root).
    bool needsPermissions;
};

// The text is well-formed JSON, so the permissions are the only thing wrong with the file. They
// are taken away after writing, since mode 0 would also keep an ordinary user from opening it to
// write.
void Unreadable(const fs::path& file) {
    test_support::WriteTextFile(file, R"({"maxBounces": 2})");
    chmod(file.c_str(), 0);
}

const SettingsFault kFaults[] = {
    {"UnreadableSettingsFile", [](const fs::path& wd) { Unreadable(wd / "usdmap.json"); }, true},
    {"SettingsFileIsAFolder",
     [](const fs::path& wd) { fs::create_directories(wd / "usdmap.json"); }, false},
    {"SettingsFolderInThePreferredPlace",
     [](const fs::path& wd) {
         // A readable settings file lies in the working directory as well, so the export has to
         // fail on the folder even though a usable file is there.
         fs::create_directories(wd / "Resource/OmniversePlugin/usdmap.json");
         test_support::WriteTextFile(wd / "usdmap.json", "{}");
     },
     false},
    {"SettingsNestedDeep",
     [](const fs::path& wd) {
         // The brackets balance, which leaves the depth of 100000 arrays as the only unusual thing
         // about the text.
         test_support::WriteTextFile(
             wd / "usdmap.json", "{\"Hair\": " + Repeated("[", kDeep) + Repeated("]", kDeep) + "}");
     },
     false},
    {"UnreadableOverrideFile", [](const fs::path& wd) { Unreadable(wd / "override.json"); }, true},
    {"OverrideFileIsAFolder",
     [](const fs::path& wd) { fs::create_directories(wd / "override.json"); }, false},
    {"OverrideMemberNestedDeep",
     [](const fs::path& wd) {
         // The JSON itself is flat here: one member whose name holds 100000 tildes between 100001
         // letters. The depth lies in the name alone.
         test_support::WriteTextFile(wd / "override.json",
                                     "{\"" + Repeated("a~", kDeep) + "a\": 1}");
     },
     false},
    {"OverrideArraysNestedDeep",
     [](const fs::path& wd) {
         // The deep array is the first of two elements, followed by 1, so the outer array makes it
         // 100001 levels in all.
         test_support::WriteTextFile(wd / "override.json", "{\"rtx:x\": [" + Repeated("[", kDeep) +
                                                               Repeated("]", kDeep) + ", 1]}");
     },
     false},
};

class SettingsFaultTest : public test_support::ExportFixture,
                          public testing::WithParamInterface<SettingsFault> {
  protected:
    // The relative path names the file that the override cases make, because the fixture has made
    // that folder the current directory.
    SettingsFaultTest() {
        builder.AddRoot("Hero");
        builder.Scene().renderSettingsPath = "override.json";
    }
    // Most cases make only one of the two files. The result of chmod is ignored, so a name that is
    // not there is simply passed over.
    ~SettingsFaultTest() override {
        for (const char* name : {"usdmap.json", "override.json"}) {
            chmod((WorkingDirectory() / name).c_str(), 0644);
        }
    }
};

TEST_P(SettingsFaultTest, ExportFails) {
    const SettingsFault& fault = GetParam();
    fault.make(WorkingDirectory());
    const std::string path = OutputPath("hero.usda");
    const hostscene::OwnedScene scene = BuildScene();
    // Cases that do not depend on permissions run in this process, so a stack overflow on the
    // nested input would end the whole test program instead of failing one test.
    if (!fault.needsPermissions) {
        EXPECT_EQ(Export(scene, path), kFailure);
        return;
    }
    // The permission override is dropped inside the child so that the test process keeps its own
    // rights for the clean-up and later tests. The child can only hand back a code, so skipping
    // and failing are reported here from its result.
    const int result = RunInChild([&] {
        if (!DropFilePermissionOverride()) return kChildSkipped;
        return Export(scene, path) == kFailure ? kChildPassed : kChildFailed;
    });
    if (result == kChildSkipped) GTEST_SKIP() << "file permissions cannot be made to apply";
    EXPECT_EQ(result, kChildPassed) << "the export did not fail with 0x80000000";
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsFaultTest, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

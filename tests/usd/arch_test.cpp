/*
 * Checks that the reported executable path is the absolute path of the running test program, and
 * that the plugin folder's path can be built from it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "usd/arch/system_info.h"
#include "usd/tf/path_utils.h"

namespace usdcore {
namespace {

TEST(ArchGetExecutablePath, NamesTheRunningTestProgram) {
    const std::string path = ArchGetExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path[0], '/');
    EXPECT_EQ(TfGetBaseName(path), "usd_core_tests");
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST(ArchGetExecutablePath, GivesThePluginFolderBesideTheProgram) {
    const std::string exe = ArchGetExecutablePath();
    const std::string folder = TfStringCatPaths(TfGetPathName(exe), "UsdDlls/UsdPlugin");
    // For "/b/usd_core_tests" both sides are "/b/UsdDlls/UsdPlugin"; the folder need not exist.
    EXPECT_EQ(folder, exe.substr(0, exe.rfind('/')) + "/UsdDlls/UsdPlugin");
}

}  // namespace
}  // namespace usdcore

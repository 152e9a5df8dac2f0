// Where the real-USD checks are required (EXPORTER_REQUIRE_USD_CHECK=1, or under CI), a
// missing checker fails the tests that need it; elsewhere they are skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/usd_check.h"

namespace {

const char* const kProbeSwitch = "USD_CHECK_PROBE";

// Stands for any test that needs the checker; it runs only in the child of the test below.
TEST(UsdCheckRequirement, Probe) {
    if (std::getenv(kProbeSwitch) == nullptr) GTEST_SKIP() << "run by MissingCheckerFails";
    SKIP_WITHOUT_USD_CHECK();
}

TEST(UsdCheckRequirement, MissingCheckerFailsOnlyWhereRequired) {
    struct Case {
        const char* setting;  // "" for neither
        int status;
    };
    const Case cases[] = {{"", 0}, {"EXPORTER_REQUIRE_USD_CHECK=1", 1}, {"CI=true", 1}};
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"-u",
                                              "CI",
                                              "-u",
                                              "EXPORTER_REQUIRE_USD_CHECK",
                                              std::string(kProbeSwitch) + "=1",
                                              "EXPORTER_USD_CHECK=/nonexistent/usd-check"};
        if (*c.setting != '\0') arguments.push_back(c.setting);
        arguments.push_back(std::filesystem::read_symlink("/proc/self/exe").string());
        arguments.push_back("--gtest_filter=UsdCheckRequirement.Probe");
        const test_support::ProgramResult run = test_support::RunProgram("env", arguments);
        EXPECT_EQ(run.status, c.status) << c.setting << "\n" << run.output << run.errors;
    }
}

}  // namespace

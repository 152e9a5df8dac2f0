// The host program as a user meets it: help on request, statuses with their meaning, and
// messages that say what is wrong with a scene or an output path.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/export_fixture.h"
#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;

struct ProgramCase {
    const char* name;
    // "{out}" stands for the test's output folder.
    std::vector<std::string> arguments;
    int status;
    const char* output;  // a line standard output must hold
    const char* errors;  // what standard error must hold; "" for nothing at all
};

const ProgramCase kCases[] = {
    {"Help", {"--help"}, 0, "usage: usd_host COMMAND", ""},
    {"ShortHelp", {"-h"}, 0, "usage: usd_host COMMAND", ""},
    {"HelpAfterACommand", {"export", "{out}/a.usda", "--help"}, 0, "usage: usd_host", ""},
    {"SucceededExport", {"export", "{out}/a.usda"}, 0, "ExportUSD: 0x00000000 (succeeded)\n", ""},
    {"RefusedExtension",
     {"export", "{out}/a.txt"},
     1,
     "ExportUSD: 0x80000000 (failed)\n",
     "must end in .usd, .usda or .usdc"},
    {"SceneThatIsAFolder",
     {"export", "{out}/a.usda", "--scene", "{out}"},
     2,
     "",
     "is a folder; --scene takes a scene file"},
};

std::vector<std::string> WithFolder(std::vector<std::string> arguments, const std::string& out) {
    for (std::string& argument : arguments) {
        if (const size_t at = argument.find("{out}"); at != std::string::npos) {
            argument.replace(at, 5, out);
        }
    }
    return arguments;
}

class HostProgramTest : public testing::TestWithParam<ProgramCase> {};

TEST_P(HostProgramTest, SaysWhatHappened) {
    const ProgramCase& c = GetParam();
    const test_support::TempFolder out;
    const test_support::ProgramResult run =
        test_support::RunProgram(USD_HOST_PROGRAM, WithFolder(c.arguments, out.Path().string()));
    EXPECT_EQ(run.status, c.status) << run.output << run.errors;
    EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
    if (std::string(c.errors).empty()) {
        EXPECT_EQ(run.errors, "");
    } else {
        EXPECT_NE(run.errors.find(c.errors), std::string::npos) << run.errors;
    }
    EXPECT_FALSE(fs::exists(out.Path() / "a.txt"));
}

INSTANTIATE_TEST_SUITE_P(Commands, HostProgramTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

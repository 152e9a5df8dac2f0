/*
 * Finds the real-USD checker, decides whether it can run here and runs it on files or on text.
 * Availability rests on one cached reason string, where empty means usable. RunUsdCheck does not
 * ask for it, so callers check first.
 */
#include "support/usd_check.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/program_run.h"

namespace test_support {
namespace {

// The environment variable wins over the folder set at build time. That folder must be a string
// literal, as it is joined to the rest by the preprocessor's output.
std::string CheckerPath() {
    if (const char* chosen = std::getenv("EXPORTER_USD_CHECK")) return chosen;
#ifdef EXPORTER_SHARED_DIR
    return EXPORTER_SHARED_DIR "/tools/usd-check/usd-check";
#else
    return "";
#endif
}

}  // namespace

// The answer is worked out once per process, so later changes to the environment do not alter it.
// The shell is started only after the cheaper checks have passed.
std::string UsdCheckMissingReason() {
    static const std::string reason = [] {
        const std::string checker = CheckerPath();
        if (checker.empty()) return std::string("the shared folder is not configured");
        if (access(checker.c_str(), X_OK) != 0)
            return "the real-USD checker is missing: " + checker;
        if (std::system("command -v node >/dev/null 2>&1") != 0)
            return std::string("node is not installed, so the real-USD checker cannot run");
        return std::string();
    }();
    return reason;
}

// Only these exact values count: CI=1, for instance, does not make the checks required.
bool UsdCheckRequired() {
    const char* required = std::getenv("EXPORTER_REQUIRE_USD_CHECK");
    const char* ci = std::getenv("CI");
    return (required != nullptr && std::strcmp(required, "1") == 0) ||
           (ci != nullptr && std::strcmp(ci, "true") == 0);
}

bool UsdCheckAvailable() {
    const std::string missing = UsdCheckMissingReason();
    if (missing.empty()) return true;
    // ADD_FAILURE marks the test as failed but does not leave it, so the caller still gets false.
    if (UsdCheckRequired()) ADD_FAILURE() << missing << " (the real-USD checks are required here)";
    return false;
}

UsdCheckResult RunUsdCheck(const std::string& file, const std::vector<std::string>& options) {
    std::vector<std::string> arguments{file};
    arguments.insert(arguments.end(), options.begin(), options.end());
    ProgramResult run = RunProgram(CheckerPath(), arguments);
    return UsdCheckResult{run.status, std::move(run.output), std::move(run.errors)};
}

UsdCheckResult RunUsdCheckOnText(const std::string& usdaText,
                                 const std::vector<std::string>& options) {
    const std::string file = MakeTempFile(".usda");
    if (file.empty()) return {-1, "", "cannot create a temporary .usda file"};
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // checker opens the file.
    std::ofstream(file, std::ios::binary) << usdaText;
    UsdCheckResult result = RunUsdCheck(file, options);
    std::filesystem::remove(file);
    return result;
}

}  // namespace test_support

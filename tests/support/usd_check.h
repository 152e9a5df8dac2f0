#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_support {

// What real USD made of a file: the checker's exit status (0: read fine), what it printed
// (USD's canonical text of the root layer, unless options ask for more) and its warnings.
struct UsdCheckResult {
    int status = -1;
    std::string output;
    std::string errors;
};

// Empty when the checker can run here; otherwise why not (no shared folder, no node).
std::string UsdCheckMissingReason();

// Runs the shared real-USD checker (tools/usd-check/usd-check) on `file` with `options`
// such as "--strict" or "--json".
UsdCheckResult RunUsdCheck(const std::string& file, const std::vector<std::string>& options = {});

// Writes `usdaText` to a temporary .usda file, checks it and removes the file again.
UsdCheckResult RunUsdCheckOnText(const std::string& usdaText,
                                 const std::vector<std::string>& options = {});

}  // namespace test_support

// Skips the running test where the checker cannot run.
#define SKIP_WITHOUT_USD_CHECK()                                                   \
    do {                                                                           \
        const std::string usdCheckMissing = test_support::UsdCheckMissingReason(); \
        if (!usdCheckMissing.empty()) GTEST_SKIP() << usdCheckMissing;             \
    } while (false)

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

// The checker is ../shared/tools/usd-check/usd-check, or the program EXPORTER_USD_CHECK
// names.

// Empty when the checker can run here; otherwise why not (no shared folder, no node).
std::string UsdCheckMissingReason();

// True where a missing checker fails the tests instead of skipping its checks: with
// EXPORTER_REQUIRE_USD_CHECK=1 or under CI (CI=true).
bool UsdCheckRequired();

// True when the checker can run here. Otherwise false, and where the checks are required
// the running test fails with the reason.
bool UsdCheckAvailable();

// Runs the shared real-USD checker (tools/usd-check/usd-check) on `file` with `options`
// such as "--strict" or "--json".
UsdCheckResult RunUsdCheck(const std::string& file, const std::vector<std::string>& options = {});

// Writes `usdaText` to a temporary .usda file, checks it and removes the file again.
UsdCheckResult RunUsdCheckOnText(const std::string& usdaText,
                                 const std::vector<std::string>& options = {});

}  // namespace test_support

// Skips the running test where the checker cannot run; fails it there instead where the
// checks are required.
#define SKIP_WITHOUT_USD_CHECK()                                                         \
    do {                                                                                 \
        const std::string usdCheckMissing = test_support::UsdCheckMissingReason();       \
        if (!usdCheckMissing.empty()) {                                                  \
            if (test_support::UsdCheckRequired())                                        \
                FAIL() << usdCheckMissing << " (the real-USD checks are required here)"; \
            GTEST_SKIP() << usdCheckMissing;                                             \
        }                                                                                \
    } while (false)

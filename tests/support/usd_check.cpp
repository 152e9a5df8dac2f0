#include "support/usd_check.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace test_support {
namespace {

std::string CheckerPath() {
#ifdef EXPORTER_SHARED_DIR
    return EXPORTER_SHARED_DIR "/tools/usd-check/usd-check";
#else
    return "";
#endif
}

// Single quotes for the shell; a quote inside is closed, escaped and reopened.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A new empty file in the temporary folder whose name ends in `suffix`.
std::string MakeTempFile(const char* suffix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "usd-check-XXXXXX").string() + suffix;
    const int fd =
        mkstemps(pattern.data(), static_cast<int>(std::char_traits<char>::length(suffix)));
    if (fd < 0) return "";
    close(fd);
    return pattern;
}

}  // namespace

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

UsdCheckResult RunUsdCheck(const std::string& file, const std::vector<std::string>& options) {
    UsdCheckResult result;
    const std::string out = MakeTempFile(".out");
    const std::string err = MakeTempFile(".err");
    if (out.empty() || err.empty()) {
        result.errors = "cannot create temporary files for the checker";
        return result;
    }
    std::string command = ShellQuoted(CheckerPath()) + " " + ShellQuoted(file);
    for (const std::string& option : options) command += " " + ShellQuoted(option);
    command += " >" + ShellQuoted(out) + " 2>" + ShellQuoted(err) + " </dev/null";
    const int status = std::system(command.c_str());
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = ReadFile(out);
    result.errors = ReadFile(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

UsdCheckResult RunUsdCheckOnText(const std::string& usdaText,
                                 const std::vector<std::string>& options) {
    const std::string file = MakeTempFile(".usda");
    if (file.empty()) return {-1, "", "cannot create a temporary .usda file"};
    std::ofstream(file, std::ios::binary) << usdaText;
    UsdCheckResult result = RunUsdCheck(file, options);
    std::filesystem::remove(file);
    return result;
}

}  // namespace test_support

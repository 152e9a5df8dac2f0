#pragma once

// Scratch folders and the real-USD reader for the USD core's tests.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace usdcore_test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "usdcore-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }

    // Writes `bytes` at `relative` (parent folders created) and returns the full path.
    std::string Write(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path full = std::filesystem::path(path_) / relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << bytes;
        return full.string();
    }

    std::string Read(const std::string& relative) const {
        std::ifstream in(std::filesystem::path(path_) / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::string path_;
};

inline std::string RealUsdTool() { return EXPORTER_SHARED_DIR "/tools/usd-check/usd-check"; }

inline bool RealUsdAvailable() { return access(RealUsdTool().c_str(), X_OK) == 0; }

// What real USD made of a text layer: its exit status and the bytes it wrote.
struct RealUsdResult {
    int status = -1;
    std::string output;
    std::string errors;
};

// Lets real USD read `layerText` and print it back. With `rawBytes` USD writes the layer
// to a file, whose bytes are exact; otherwise its canonical text goes through the tool's
// console, which is fine for ASCII.
inline RealUsdResult RunRealUsd(const std::string& layerText, bool rawBytes = false) {
    ScratchFolder folder;
    const std::string in = folder.Write("in.usda", layerText);
    const std::string out = folder.Path() + "/out.usda";
    const std::string errors = folder.Path() + "/errors.txt";
    const std::string command =
        rawBytes
            ? RealUsdTool() + " --tool usd-roundtrip '" + in + "' '" + out + "' 2>'" + errors + "'"
            : RealUsdTool() + " '" + in + "' >'" + out + "' 2>'" + errors + "'";
    RealUsdResult result;
    const int status = std::system(command.c_str());
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.output = folder.Read("out.usda");
    result.errors = folder.Read("errors.txt");
    return result;
}

}  // namespace usdcore_test

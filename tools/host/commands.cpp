/*
 * Carries out the program's commands and turns their outcomes into exit codes. The export path
 * loads a scene, hands it to a plug-in function and prints the returned status; copy, mkdir and
 * write pass their arguments to a plug-in function that returns a bool. The functions index
 * line.arguments without a check, relying on ParseCommandLine having matched the count to the
 * command. Results go to stdout, explanations to stderr.
 */
#include "commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "host/scene/sample_scene.h"
#include "host/scene/scene_json_reader.h"
#include "host/scene/scene_json_writer.h"

namespace {

struct StatusMeaning {
    uint32_t status;
    const char* meaning;
};

// Wording for the printed status only; the exit code depends on whether the status is 0.
constexpr StatusMeaning kStatusMeanings[] = {
    {0x00000000u, "succeeded"},
    {0x00000001u, "no root node"},
    {0x80000000u, "failed"},
};

const char* MeaningOf(uint32_t status) {
    for (const StatusMeaning& known : kStatusMeanings) {
        if (known.status == status) {
            return known.meaning;
        }
    }
    return "unknown status";
}

// The extensions the exporter writes a root layer to; it compares them exactly.
constexpr const char* kAcceptedExtensions[] = {".usd", ".usda", ".usdc"};

bool HasAcceptedExtension(const std::string& path) {
    // "out/a.usda" gives ".usda"; "a.USD" gives ".USD", which is not accepted.
    const std::string extension = std::filesystem::path(path).extension().string();
    for (const char* accepted : kAcceptedExtensions) {
        if (extension == accepted) {
            return true;
        }
    }
    return false;
}

void PrintResult(const char* function, bool result) {
    std::printf("%s: %s\n", function, result ? "true" : "false");
}

// OmniWriteFile hands the buffer to the client, which releases it with this.
void ReleaseBuffer(void* buffer) { std::free(buffer); }

}  // namespace

std::optional<hostscene::OwnedScene> LoadScene(const CommandLine& line) {
    if (!line.scenePath) {
        return hostscene::BuildSampleScene();
    }
    // An error during this check counts as "not a folder" and leaves the path to ReadSceneFile.
    std::error_code ignored;
    if (std::filesystem::is_directory(*line.scenePath, ignored)) {
        std::fprintf(stderr, "usd_host: %s is a folder; --scene takes a scene file (.json)\n",
                     line.scenePath->c_str());
        return std::nullopt;
    }
    hostscene::SceneReadResult read = hostscene::ReadSceneFile(*line.scenePath);
    if (!read.scene) {
        std::fprintf(stderr, "usd_host: %s\n", read.error.c_str());
    }
    // Empty after a failed read, which tells the caller to stop.
    return std::move(read.scene);
}

void PrintStatus(const char* function, uint32_t status) {
    std::printf("%s: 0x%08X (%s)\n", function, status, MeaningOf(status));
}

int RunExport(const ExporterPlugin& plugin, const CommandLine& line) {
    std::optional<hostscene::OwnedScene> scene = LoadScene(line);
    if (!scene) {
        return kExitSetupFailed;
    }
    bool upload = line.command == "upload";
    auto function = upload ? plugin.uploadUsd : plugin.exportUsd;
    const std::string& path = line.arguments[0];
    // The scene pointer is borrowed from the optional, which has to outlive the call.
    uint32_t status = function(path.c_str(), scene->Scene(), &line.options);
    PrintStatus(upload ? "UploadUSD" : "ExportUSD", status);
    // Only a hint after a failure; the path is not refused beforehand, so the plug-in decides.
    if (status != 0 && !HasAcceptedExtension(path)) {
        std::fprintf(stderr, "usd_host: %s: the file name must end in .usd, .usda or .usdc\n",
                     path.c_str());
    }
    return status == 0 ? kExitSuccess : kExitCallFailed;
}

int RunCopy(const ExporterPlugin& plugin, const CommandLine& line) {
    bool copied = plugin.omniCopy(line.arguments[0].c_str(), line.arguments[1].c_str());
    PrintResult("OmniCopy", copied);
    return copied ? kExitSuccess : kExitCallFailed;
}

int RunCreateFolder(const ExporterPlugin& plugin, const CommandLine& line) {
    bool created = plugin.omniCreateFolder(line.arguments[0].c_str());
    PrintResult("OmniCreateFolder", created);
    return created ? kExitSuccess : kExitCallFailed;
}

int RunWriteFile(const ExporterPlugin& plugin, const CommandLine& line) {
    std::ifstream file(line.arguments[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "usd_host: cannot open %s\n", line.arguments[1].c_str());
        return kExitSetupFailed;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    // The buffer is released with free, so it must come from malloc and can't be the vector's own
    // memory. malloc(0) may return null, which would look like running out of memory, so an empty
    // file gets 1 byte.
    void* buffer = std::malloc(bytes.empty() ? 1 : bytes.size());
    if (buffer == nullptr) {
        std::fprintf(stderr, "usd_host: out of memory\n");
        return kExitSetupFailed;
    }
    // data() of an empty vector may be null, which memcpy must not be given.
    if (!bytes.empty()) {
        std::memcpy(buffer, bytes.data(), bytes.size());
    }
    // The size is the file's, so an empty file is passed as 0 bytes although 1 was allocated.
    HostFileContent content{buffer, bytes.size(), ReleaseBuffer};
    bool queued = plugin.omniWriteFile(line.arguments[0].c_str(), &content);
    PrintResult("OmniWriteFile", queued);
    // After a true result the client releases the buffer, and freeing it here as well would be a
    // double free.
    if (!queued) {
        ReleaseBuffer(buffer);  // refused: the buffer stays ours
    }
    return queued ? kExitSuccess : kExitCallFailed;
}

int RunDumpSample(const CommandLine& line) {
    hostscene::OwnedScene scene = hostscene::BuildSampleScene();
    std::string error;
    if (!hostscene::WriteSceneFile(*scene.Scene(), line.arguments[0], &error)) {
        std::fprintf(stderr, "usd_host: %s\n", error.c_str());
        // No plug-in function was involved, so this is not kExitCallFailed.
        return kExitSetupFailed;
    }
    std::printf("wrote %s\n", line.arguments[0].c_str());
    return kExitSuccess;
}

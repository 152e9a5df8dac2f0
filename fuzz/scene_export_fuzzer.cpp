// The host program's scene reader feeding the real export: a scene document, as
// `usd_host --scene` reads it, exported with ExportUSD into a scratch folder. The export
// must return one of its statuses and let go of every layer it opened; the output is
// removed after each input.
//
// The settings file is looked up in the working directory, so run the target from an
// empty folder (scripts/run-fuzz.sh does).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "api/exports.h"
#include "support/export_run.h"

namespace {

constexpr uint32_t kFailure = 0x80000000u;
constexpr uint32_t kNoRootNode = 1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::CreateExportScratch("scene-export-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::optional<hostscene::OwnedScene> scene = fuzzing::BuildFuzzScene(input);
    if (!scene) {
        return 0;
    }
    const fuzzing::ExportChoice choice = fuzzing::ChooseExport(input);
    const std::string path = fuzzing::ExportPath(choice);
    const uint32_t status = ExportUSD(path.c_str(), scene->Scene(), &choice.options);

    if (status != 0 && status != kFailure && status != kNoRootNode) {
        fuzzing::FailExport("ExportUSD returned an unknown status", status);
    }
    if (status == kNoRootNode && choice.options.motionsOnly == 0) {
        fuzzing::FailExport("ExportUSD returned the motions-only status for a full export", status);
    }
    if (status == 0 && choice.options.motionsOnly == 0 && !std::filesystem::exists(path)) {
        fuzzing::FailExport("ExportUSD reported success without writing the root layer", status);
    }
    fuzzing::CheckAndClearExportOutput(status);
    return 0;
}

// The host program's scene reader feeding the layered export: a scene document, as
// `usd_host --scene` reads it, exported with ExportLayered into a scratch folder. The
// export must return one of its statuses, write the root layer whenever it succeeds, and
// let go of every layer it opened (root, component, skeleton, mesh, motion, combination
// and variant layers); the output is removed after each input.
//
// The settings file is looked up in the working directory, so run the target from an
// empty folder (scripts/run-fuzz.sh does).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "layered/export_layered.h"
#include "support/export_run.h"

namespace {

constexpr uint32_t kFailure = 0x80000000u;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::CreateExportScratch("layered-export-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::optional<hostscene::OwnedScene> scene = fuzzing::BuildFuzzScene(input);
    if (!scene) {
        return 0;
    }
    // The layered form reads no motions-only switch; the choice's other switches apply.
    const fuzzing::ExportChoice choice = fuzzing::ChooseExport(input);
    const std::string path = fuzzing::ExportPath(choice);
    const uint32_t status = exporter::ExportLayered(path.c_str(), scene->Scene(), &choice.options);

    if (status != 0 && status != kFailure) {
        fuzzing::FailExport("ExportLayered returned an unknown status", status);
    }
    if (status == 0 && !std::filesystem::exists(path)) {
        fuzzing::FailExport("ExportLayered reported success without writing the root layer",
                            status);
    }
    fuzzing::CheckAndClearExportOutput(status);
    return 0;
}

/*
 * Runs the layered export on the loaded scene through the linked library, without an
 * ExporterPlugin, and maps a zero status to the success code.
 */
#include "export_layered_command.h"

#include <cstdio>

#include "commands.h"
#include "layered/export_layered.h"

int RunExportLayered(const CommandLine& line) {
    std::optional<hostscene::OwnedScene> scene = LoadScene(line);
    if (!scene) {
        return kExitSetupFailed;
    }
    const uint32_t status =
        exporter::ExportLayered(line.arguments[0].c_str(), scene->Scene(), &line.options);
    PrintStatus("ExportLayered", status);
    return status == 0 ? kExitSuccess : kExitCallFailed;
}

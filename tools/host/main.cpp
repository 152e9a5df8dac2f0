// usd_host: stands in for the host application. It loads the exporter
// plug-in from its own folder, sets the module up and runs one command.

#include <cstdio>
#include <cstring>
#include <string>

#include "command_line.h"
#include "commands.h"
#include "export_layered_command.h"
#include "exporter_plugin.h"

namespace {

bool AsksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (AsksForHelp(argc, argv)) {
        std::fputs(kUsage, stdout);
        return kExitSuccess;
    }
    std::string error;
    std::optional<CommandLine> line = ParseCommandLine(argc, argv, error);
    if (!line) {
        std::fprintf(stderr, "usd_host: %s\n%s", error.c_str(), kUsage);
        return kExitSetupFailed;
    }
    if (line->command == "dump-sample") {
        return RunDumpSample(*line);
    }
    if (line->command == "export-layered") {
        return RunExportLayered(*line);
    }
    std::optional<ExporterPlugin> plugin = ExporterPlugin::Load(error);
    if (!plugin) {
        std::fprintf(stderr, "usd_host: %s\n", error.c_str());
        return kExitSetupFailed;
    }
    // Like the host application, go on whatever the set-up reports.
    PrintStatus("InitializeModule", plugin->initializeModule());
    if (line->command == "export" || line->command == "upload") {
        return RunExport(*plugin, *line);
    }
    if (line->command == "copy") {
        return RunCopy(*plugin, *line);
    }
    if (line->command == "mkdir") {
        return RunCreateFolder(*plugin, *line);
    }
    return RunWriteFile(*plugin, *line);
}

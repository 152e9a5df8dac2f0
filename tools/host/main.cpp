// usd_host: stands in for the host application. It loads the exporter
// plug-in from its own folder, sets the module up and runs one command.

#include <cstdio>
#include <string>

#include "command_line.h"
#include "commands.h"
#include "export_layered_command.h"
#include "exporter_plugin.h"

int main(int argc, char** argv) {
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
    std::printf("InitializeModule: 0x%08X\n", plugin->initializeModule());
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

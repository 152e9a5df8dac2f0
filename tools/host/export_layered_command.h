#pragma once

#include "command_line.h"

// export-layered OUT: the layered form of the scene, written by the exporter's library
// linked into this program (no exported function selects that form).
int RunExportLayered(const CommandLine& line);

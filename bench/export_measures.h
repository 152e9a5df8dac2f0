#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "host/export_options.h"

namespace benchmark {
class State;
}

struct HostScene;

namespace bench {

// A fresh folder below the system's temporary folder; the caller removes it.
std::filesystem::path MakeScratchFolder(const char* prefix);

// Runs ExportUSD once per benchmark iteration; false, with the benchmark skipped with an
// error and `folder` removed, when the last export failed.
bool RunTimedExports(benchmark::State& state, const std::string& path, const HostScene* scene,
                     const HostExportOptions& options, const std::filesystem::path& folder);

// Bytes of every regular file below `folder` (0 when it does not exist).
uintmax_t FolderBytes(const std::filesystem::path& folder);

// Peak resident memory of the whole process so far, everything before included.
double ProcessPeakResidentBytes();

// How far one export raised resident memory above where it started. The export runs in a
// forked child that starts from the parent's heap with its free pages given back, so the
// peaks of earlier runs in this process neither hide nor inflate it.
struct ExportMemory {
    bool measured = false;
    uint32_t status = 0;
    double growthBytes = 0;  // peak resident during the export minus resident before it
    double peakBytes = 0;    // peak resident during the export, everything before included
};
ExportMemory MeasureExportMemory(const std::string& path, const HostScene* scene,
                                 const HostExportOptions& options);

// The binary size of the exported values: the bytes of the numeric arrays the export hands
// to the USD core, in defaults and time samples, over the root layer and every motion
// layer. Runs the export once through the root writer (as ExportUSD does) and reads the
// layers while they are alive; 0 when the export fails.
uint64_t MeasureExportedValueBytes(const std::string& path, const HostScene* scene,
                                   const HostExportOptions& options);

}  // namespace bench

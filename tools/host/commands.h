#pragma once

#include <optional>

#include "command_line.h"
#include "exporter_plugin.h"
#include "host/scene/owned_scene.h"

// Exit codes of the program.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitCallFailed = 1;   // the plug-in reported failure
inline constexpr int kExitSetupFailed = 2;  // usage, plug-in or input problem

// The scene of --scene, or the built-in sample; nothing (the reason printed) when unreadable.
std::optional<hostscene::OwnedScene> LoadScene(const CommandLine& line);
// "ExportUSD: 0x80000000 (failed)": a status and what it means.
void PrintStatus(const char* function, uint32_t status);

int RunExport(const ExporterPlugin& plugin, const CommandLine& line);
int RunCopy(const ExporterPlugin& plugin, const CommandLine& line);
int RunCreateFolder(const ExporterPlugin& plugin, const CommandLine& line);
int RunWriteFile(const ExporterPlugin& plugin, const CommandLine& line);
// Needs no plug-in.
int RunDumpSample(const CommandLine& line);

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/records.h"

// The exporter plug-in, loaded from the program's own folder the way the host
// application loads it, with its six exports resolved by name.
struct ExporterPlugin {
    using ExportFunction = uint32_t (*)(const char*, const HostScene*, const HostExportOptions*);
    using InitializeFunction = uint32_t (*)();
    using CopyFunction = bool (*)(const char*, const char*);
    using CreateFolderFunction = bool (*)(const char*);
    using WriteFileFunction = bool (*)(const char*, const HostFileContent*);

    ExportFunction exportUsd = nullptr;
    ExportFunction uploadUsd = nullptr;
    InitializeFunction initializeModule = nullptr;
    CopyFunction omniCopy = nullptr;
    CreateFolderFunction omniCreateFolder = nullptr;
    WriteFileFunction omniWriteFile = nullptr;

    // Loads libusdexporter.so from the folder of the running executable; the
    // library stays loaded until the process ends.
    static std::optional<ExporterPlugin> Load(std::string& error);
};

// The folder of the running executable, without a trailing slash.
std::string ExecutableFolder();

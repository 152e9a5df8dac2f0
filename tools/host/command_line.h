#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/records.h"

// The program's command line: one command and its arguments.
struct CommandLine {
    std::string command;  // export, export-layered, upload, copy, mkdir, write, dump-sample
    std::vector<std::string> arguments;  // the command's positional arguments
    std::optional<std::string> scenePath;
    HostExportOptions options{};
};

// Parses argv; on a usage error returns nothing and sets error.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error);

extern const char* const kUsage;

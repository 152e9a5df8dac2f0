#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "usd/plug/plugin.h"

namespace usdcore {

// One "Plugins" entry of a plugInfo file with its paths made absolute and normalised.
struct PlugRegistrationMetadata {
    PlugPlugin::Type type = PlugPlugin::Type::Resource;
    std::string name;
    std::string rootPath;
    std::string libraryPath;
    std::string resourcePath;
    nlohmann::json info;
};

struct PlugInfoReadResult {
    // In reading order: a file's own entries, then those of its includes.
    std::vector<PlugRegistrationMetadata> plugins;
    // One line per problem; the entry, include or file concerned contributes nothing.
    std::vector<std::string> errors;
};

// Reads the plugInfo files that `paths` name, in order. A path must be absolute; one that
// ends in '/' or names a directory means the plugInfo.json in it; '*' and "**" expand
// (see PlugExpandPathPattern). Lines whose first non-blank character is '#' are comments.
// "Includes" entries are relative to the including file's folder. No file is read twice
// in one call, which also ends include cycles. Never throws.
PlugInfoReadResult PlugReadPlugInfo(const std::vector<std::string>& paths);

}  // namespace usdcore

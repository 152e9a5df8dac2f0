#pragma once

#include <filesystem>
#include <string>

namespace exporter {

// The whole content of a file; empty when it cannot be read as a file (a folder, no
// permission), which the JSON readers then refuse like any other text that is not JSON.
std::string ReadFileText(const std::filesystem::path& path);

}  // namespace exporter

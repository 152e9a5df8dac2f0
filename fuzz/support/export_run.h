#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/export_options.h"
#include "host/scene/owned_scene.h"

namespace fuzzing {

// A scratch folder for the exports of one fuzzing process, removed when it exits: the
// exports write below `output`, and every scene that names an override file gets
// `overrideFile`.
struct ExportScratch {
    std::filesystem::path root;
    std::filesystem::path output;
    std::string overrideFile;
};

// Creates the process's scratch folder named after `prefix` (aborts when it cannot).
ExportScratch& CreateExportScratch(const char* prefix);
ExportScratch& TheExportScratch();

// The switches and the output format, taken from the input's hash so that every saved
// input reproduces exactly; over many inputs text and crate alternate about evenly.
struct ExportChoice {
    HostExportOptions options{};
    const char* extension = ".usda";
};
ExportChoice ChooseExport(std::string_view input);

// The scene of a fuzzed scene document, as `usd_host --scene` reads it, with any override
// file replaced by the scratch one; nothing for a document the reader refuses.
std::optional<hostscene::OwnedScene> BuildFuzzScene(std::string_view input);

// Where the export of `choice` goes: "scene" and its extension in the scratch output.
std::string ExportPath(const ExportChoice& choice);

// Aborts with `what` and the status.
[[noreturn]] void FailExport(const char* what, uint32_t status);

// Aborts when a file below the scratch output is still an open layer (nothing of an export
// may outlive the call: the next export to the same path would fail), then removes the
// output.
void CheckAndClearExportOutput(uint32_t status);

}  // namespace fuzzing

/*
 * Turns argv into a CommandLine: the first argument picks a command from a table, and the rest are
 * sorted into options and positional arguments, whose number must match the table. Options are
 * recognized only for the export commands and are read one at a time by ParseOption, which moves
 * the shared index past a value it consumes. Failures come back as an error text for the caller to
 * print.
 */
#include "command_line.h"

#include <charconv>
#include <cstdint>
#include <cstring>

const char* const kUsage =
    "usage: usd_host COMMAND ...\n"
    "  export OUT [options]    ExportUSD to a local file (.usd, .usda or .usdc)\n"
    "  export-layered OUT [options]  the layered form (components over sub-layers)\n"
    "  upload URL [options]    UploadUSD to an Omniverse URL\n"
    "  copy SRC DST            OmniCopy\n"
    "  mkdir URL               OmniCreateFolder\n"
    "  write URL FILE          OmniWriteFile with the bytes of FILE\n"
    "  dump-sample FILE.json   write the built-in sample scene as JSON\n"
    "  -h, --help              print this text\n"
    "options of export, export-layered and upload:\n"
    "  --scene FILE.json       the scene to export (default: the built-in sample)\n"
    "  --material-mode N       0 Pbr, 1 Character, 2 OmniSurface, 3 CharacterPbr, 4 "
    "PreviewSurface\n"
    "  --fps N                 frames per second (default 30)\n"
    "  --usda 0|1              motion layers as .usda (1, default) or .usd (0)\n"
    "  --motions-only          write only the motion layers\n"
    "  --default-camera        bind the default camera\n"
    "  --kit-camera            bind the Kit perspective camera\n"
    "  --preview-surface       add a preview surface to every material\n";

namespace {

struct CommandShape {
    const char* name;
    size_t arguments;
    bool exportOptions;
};

// A new command also needs a branch in main, where a name that matches none falls through to
// RunWriteFile.
constexpr CommandShape kCommands[] = {
    {"export", 1, true}, {"export-layered", 1, true}, {"upload", 1, true},       {"copy", 2, false},
    {"mkdir", 1, false}, {"write", 2, false},         {"dump-sample", 1, false},
};

// Accepts only a whole run of digits that fits 32 bits: "30x" stops before the end, "-1" and ""
// don't parse, and 4294967296 is out of range.
bool ParseNumber(const std::string& text, uint32_t& value) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// Parses the export options; false with error set on a bad one.
bool ParseOption(const std::vector<std::string>& args, size_t& i, CommandLine& line,
                 std::string& error) {
    const std::string& option = args[i];
    auto flag = [&](const char* name, uint32_t& field) {
        if (option != name) {
            return false;
        }
        field = 1;
        return true;
    };
    // Flags are tried first because they take no value, so a flag may be the last argument.
    if (flag("--motions-only", line.options.motionsOnly) ||
        flag("--default-camera", line.options.defaultCameraMode) ||
        flag("--kit-camera", line.options.bindKitPerspCamera) ||
        flag("--preview-surface", line.options.addPreviewSurface)) {
        return true;
    }
    if (i + 1 >= args.size()) {
        error = "unknown option or missing value: " + option;
        return false;
    }
    // Advances the caller's index too, so its loop doesn't take the value for a positional
    // argument.
    const std::string& value = args[++i];
    // Handled before the number check, as the value is a path.
    if (option == "--scene") {
        line.scenePath = value;
        return true;
    }
    uint32_t number = 0;
    if (!ParseNumber(value, number)) {
        error = option + " needs a non-negative number, not \"" + value + "\"";
        return false;
    }
    if (option == "--material-mode") {
        line.options.materialMode = static_cast<HostMaterialMode>(number);
    } else if (option == "--fps") {
        line.options.framesPerSecond = number;
    } else if (option == "--usda" && number <= 1) {
        // A number above 1 misses this branch and ends in the error below.
        line.options.writeUsda = number;
    } else {
        error = "unknown option or bad value: " + option + " " + value;
        return false;
    }
    return true;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    const CommandShape* shape = nullptr;
    for (const CommandShape& candidate : kCommands) {
        if (args[0] == candidate.name) {
            shape = &candidate;
        }
    }
    if (shape == nullptr) {
        error = "unknown command: " + args[0];
        return std::nullopt;
    }
    CommandLine line;
    line.command = args[0];
    // The other options keep the zeros of their initializer; these two have the non-zero defaults
    // that kUsage states.
    line.options.framesPerSecond = 30;
    line.options.writeUsda = 1;
    for (size_t i = 1; i < args.size(); ++i) {
        // For copy, mkdir, write and dump-sample an argument that starts with "--" stays
        // positional.
        if (shape->exportOptions && args[i].rfind("--", 0) == 0) {
            if (!ParseOption(args, i, line, error)) {
                return std::nullopt;
            }
        } else {
            line.arguments.push_back(args[i]);
        }
    }
    // Checked after the loop, since options may stand before, between or after the positional
    // arguments.
    if (line.arguments.size() != shape->arguments) {
        error = line.command + " takes " + std::to_string(shape->arguments) + " argument" +
                (shape->arguments == 1 ? "" : "s");
        return std::nullopt;
    }
    return line;
}

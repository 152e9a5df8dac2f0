/*
 * Turns a list of plug-in paths into registration metadata plus a list of error lines.
 * PlugReadPlugInfo makes one PlugInfoReader for each call. ReadPath resolves a path to file names,
 * ReadFile parses a file, and ReadEntry checks one entry and makes its paths absolute. Includes go
 * back through ReadPath, so the walk is depth first, with the collected result and the set of
 * visited files shared by the whole recursion. A problem in the data adds an error line and skips
 * just that part, while an exception that escapes the reader replaces the whole result.
 */
#include "usd/plug/info.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

#include "usd/plug/path_pattern.h"
#include "usd/tf/path_utils.h"

namespace usdcore {
namespace {

constexpr const char* kPlugInfoFileName = "plugInfo.json";

// Blanks comment lines but keeps their line breaks, so parse errors name the right line.
void BlankCommentLines(std::string& text) {
    size_t lineStart = 0;
    while (lineStart < text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        // The search can run past a blank line into the next one, or return npos; the comparison
        // with lineEnd rejects both cases.
        const size_t first = text.find_first_not_of(" \t", lineStart);
        if (first < lineEnd && text[first] == '#') {
            text.erase(lineStart, lineEnd - lineStart);
            // The line break now sits at lineStart, so lineEnd must move back to it or the
            // following line would be passed over. "a\n # b\nc" becomes "a\n\nc".
            lineEnd = lineStart;
        }
        lineStart = lineEnd + 1;
    }
}

// `path` below the folder `base`, without doubling the slash of the root folder.
std::string Join(const std::string& base, const std::string& path) {
    return !base.empty() && base.back() == '/' ? base + path : base + "/" + path;
}

// `path` taken relative to `base` unless it is absolute; "" means `base` itself.
std::string Anchor(const std::string& base, const std::string& path) {
    // The base is returned as it is, so callers pass one that is already normalised.
    if (path.empty()) return base;
    return TfNormPath(path[0] == '/' ? path : Join(base, path));
}

class PlugInfoReader {
  public:
    // Moves the result out, so a reader serves for a single call.
    PlugInfoReadResult Read(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) ReadPath(path);
        return std::move(result_);
    }

  private:
    void Error(const std::string& where, const std::string& what) {
        result_.errors.push_back(where + ": " + what);
    }

    void ReadPath(const std::string& path) {
        if (path.empty()) return;
        if (path[0] != '/') {
            Error(path, "plug-in path is not absolute; nothing read");
            return;
        }
        const bool hasWildcard = path.find('*') != std::string::npos;
        std::string file = path;
        std::error_code ec;
        if (file.back() == '/') {
            file += kPlugInfoFileName;
        } else if (!hasWildcard && std::filesystem::is_directory(file, ec)) {
            file += "/";
            file += kPlugInfoFileName;
        }
        // A plain path goes straight to ReadFile, so a missing file is reported; a pattern that
        // matches nothing adds no error.
        if (!hasWildcard) {
            ReadFile(file);
            return;
        }
        for (const std::string& match : PlugExpandPathPattern(file)) ReadFile(match);
    }

    void ReadFile(const std::string& file) {
        const std::string normalized = TfNormPath(file);
        // Recorded before the file is opened, so a file that includes itself stops here, and an
        // unreadable one is reported once.
        if (!visited_.insert(normalized).second) return;

        std::ifstream stream(normalized, std::ios::binary);
        if (!stream) {
            Error(normalized, "cannot be read");
            return;
        }
        std::string text((std::istreambuf_iterator<char>(stream)),
                         std::istreambuf_iterator<char>());
        BlankCommentLines(text);

        nlohmann::json top;
        try {
            top = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& e) {
            Error(normalized, e.what());
            return;
        }
        if (!top.is_object()) {
            Error(normalized, "the top level is not an object");
            return;
        }
        for (const auto& item : top.items()) {
            if (item.key() != "Plugins" && item.key() != "Includes") {
                Error(normalized, "unexpected key \"" + item.key() + "\" ignored");
            }
        }

        const std::string folder = TfNormPath(TfGetPathName(normalized));
        // Plug-ins come before includes, and PlugRegistry keeps the first plug-in for a root
        // folder, so an entry here wins over an included one with the same root.
        if (const auto plugins = top.find("Plugins"); plugins != top.end()) {
            if (!plugins->is_array()) {
                Error(normalized, "\"Plugins\" is not an array");
            } else {
                for (const nlohmann::json& entry : *plugins) ReadEntry(normalized, folder, entry);
            }
        }
        if (const auto includes = top.find("Includes"); includes != top.end()) {
            if (!includes->is_array()) {
                Error(normalized, "\"Includes\" is not an array");
                return;
            }
            for (const nlohmann::json& include : *includes) {
                if (!include.is_string() || include.get_ref<const std::string&>().empty()) {
                    Error(normalized, "an \"Includes\" entry is not a path");
                    continue;
                }
                // The reference points into `top`, a local of this call, so it stays valid while
                // ReadPath recurses.
                const std::string& target = include.get_ref<const std::string&>();
                // Joined without normalising: a trailing '/' still means a folder.
                ReadPath(target[0] == '/' ? target : Join(folder, target));
            }
        }
    }

    // The value of an optional string member; false when present but not a string.
    static bool OptionalString(const nlohmann::json& entry, const char* key, std::string& out) {
        // An absent key leaves `out` untouched, so ReadEntry, which starts from empty strings,
        // treats absent and "" alike.
        const auto it = entry.find(key);
        if (it == entry.end()) return true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    }

    void ReadEntry(const std::string& file, const std::string& folder,
                   const nlohmann::json& entry) {
        if (!entry.is_object()) {
            Error(file, "a plug-in entry is not an object");
            return;
        }
        std::string type, name, root, libraryPath, resourcePath;
        if (!OptionalString(entry, "Type", type) || !OptionalString(entry, "Name", name) ||
            !OptionalString(entry, "Root", root) ||
            !OptionalString(entry, "LibraryPath", libraryPath) ||
            !OptionalString(entry, "ResourcePath", resourcePath)) {
            Error(file, "a plug-in entry has a non-string path, name or type");
            return;
        }
        if (name.empty()) {
            Error(file, "a plug-in entry has no \"Name\"");
            return;
        }
        const auto info = entry.find("Info");
        // The object is required but may be empty.
        if (info == entry.end() || !info->is_object()) {
            Error(file, "plug-in \"" + name + "\" has no \"Info\" object");
            return;
        }

        PlugRegistrationMetadata metadata;
        if (type == "library") {
            if (libraryPath.empty()) {
                Error(file, "library plug-in \"" + name + "\" has no \"LibraryPath\"");
                return;
            }
            metadata.type = PlugPlugin::Type::Library;
        } else if (type == "resource") {
            metadata.type = PlugPlugin::Type::Resource;
        } else {
            // The comparison is case-sensitive, and an entry without "Type" also ends here, with
            // an empty type in the message.
            Error(file, "plug-in \"" + name + "\" has unsupported type \"" + type + "\"");
            return;
        }

        metadata.name = name;
        metadata.rootPath = Anchor(folder, root);
        // A resource plug-in keeps an empty library path even if its entry names one.
        if (metadata.type == PlugPlugin::Type::Library) {
            metadata.libraryPath = Anchor(metadata.rootPath, libraryPath);
        }
        // Without a "ResourcePath" this is the root folder itself.
        metadata.resourcePath = Anchor(metadata.rootPath, resourcePath);
        metadata.info = *info;
        result_.plugins.push_back(std::move(metadata));
    }

    PlugInfoReadResult result_;
    std::set<std::string> visited_;
};

}  // namespace

PlugInfoReadResult PlugReadPlugInfo(const std::vector<std::string>& paths) {
    try {
        return PlugInfoReader().Read(paths);
    } catch (const std::exception& e) {
        // Starts from an empty result: plug-ins read before the exception are dropped, and the
        // error line is all that is returned.
        PlugInfoReadResult failed;
        failed.errors.push_back(std::string("reading plug-in files failed: ") + e.what());
        return failed;
    }
}

}  // namespace usdcore

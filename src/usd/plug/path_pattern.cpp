/*
 * Expands path patterns against the file system. PlugExpandPathPattern walks the pattern element
 * by element, keeping the list of paths matched so far. Literal elements are simply appended, a
 * '*' element lists each folder, and the first "**" hands the remaining pattern to one recursive
 * search. PlugPathPatternMatch does the text comparison for both kinds of listing, and a last pass
 * keeps only regular files.
 */
#include "usd/plug/path_pattern.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace usdcore {
namespace fs = std::filesystem;

namespace {

// Empty pieces are dropped, so "/a//b/" gives "a" and "b".
std::vector<std::string> SplitElements(const std::string& path) {
    std::vector<std::string> elements;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) elements.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return elements;
}

// The entries directly in `dir` whose names match `element`.
void AddMatchingEntries(const std::string& dir, const std::string& element,
                        std::vector<std::string>& out) {
    std::error_code ec;
    // A folder that cannot be opened sets `ec` and gives no matches; an error part way ends the
    // loop but keeps the matches found.
    fs::directory_iterator it(dir.empty() ? "/" : dir, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name[0] == '.' && element[0] != '.') continue;
        if (PlugPathPatternMatch(element, name)) out.push_back(dir + "/" + name);
    }
}

// The regular files below `dir` whose paths relative to it match `rest`.
void AddMatchingFilesBelow(const std::string& dir, const std::string& rest,
                           std::vector<std::string>& out) {
    std::error_code ec;
    const std::string root = dir.empty() ? "/" : dir;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Kept apart from `ec`, so one entry whose type cannot be read does not end the walk.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string full = it->path().string();
        // Below "/a", "/a/b/c" gives "b/c". The root already ends in its slash, so nothing extra
        // is cut there.
        const std::string relative = full.substr(root.size() + (dir.empty() ? 0 : 1));
        if (PlugPathPatternMatch(rest, relative)) out.push_back(full);
    }
}

}  // namespace

bool PlugPathPatternMatch(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) return text.empty();
    if (pattern[0] == '*') {
        const size_t stars = std::min(pattern.find_first_not_of('*'), pattern.size());
        const bool crossesElements = stars > 1;
        const std::string_view rest = pattern.substr(stars);
        for (size_t k = 0; k <= text.size(); ++k) {
            if (PlugPathPatternMatch(rest, text.substr(k))) return true;
            if (k < text.size() && text[k] == '/' && !crossesElements) return false;
        }
        return false;
    }
    return !text.empty() && pattern[0] == text[0] &&
           PlugPathPatternMatch(pattern.substr(1), text.substr(1));
}

std::vector<std::string> PlugExpandPathPattern(const std::string& pattern) {
    const std::vector<std::string> elements = SplitElements(pattern);
    // Paths matched so far, without a trailing '/'; "" stands for the root.
    std::vector<std::string> current{""};
    for (size_t i = 0; i < elements.size() && !current.empty(); ++i) {
        const std::string& element = elements[i];
        std::vector<std::string> next;
        if (element.find("**") != std::string::npos) {
            std::string rest = element;
            for (size_t k = i + 1; k < elements.size(); ++k) rest += "/" + elements[k];
            for (const std::string& dir : current) AddMatchingFilesBelow(dir, rest, next);
            current = std::move(next);
            break;
        }
        if (element.find('*') == std::string::npos) {
            // Existence is not checked here; the final regular-file test drops paths that do not
            // exist.
            for (const std::string& dir : current) next.push_back(dir + "/" + element);
        } else {
            for (const std::string& dir : current) AddMatchingEntries(dir, element, next);
        }
        current = std::move(next);
    }

    std::vector<std::string> files;
    for (const std::string& path : current) {
        std::error_code ec;
        if (!path.empty() && fs::is_regular_file(path, ec)) files.push_back(path);
    }
    // Directory listings come in no fixed order; sorting makes the result repeatable and brings
    // duplicates together for std::unique.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

}  // namespace usdcore

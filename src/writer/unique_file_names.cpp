/*
 * Hands out file stems that stay distinct even where case is ignored, tracking lower-cased stem
 * plus extension, so one stem can serve two different extensions.
 */
#include "writer/unique_file_names.h"

#include <algorithm>
#include <cctype>

#include "writer/unique_name.h"

namespace exporter {
namespace {

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::string UniqueFileNames::Reserve(const std::string& stem, const std::string& extension) {
    const std::string folded = LowerCase(stem);
    std::string unique = FirstFreeName(
        stem,
        [&](const std::string& candidate) {
            return taken_.count(LowerCase(candidate + extension)) != 0;
        },
        nextSuffix_[folded + extension]);
    // Folded just as the lookup folds candidates: once "Walk" is reserved, "walk" with the same
    // extension counts as taken.
    taken_.insert(LowerCase(unique + extension));
    return unique;
}

}  // namespace exporter

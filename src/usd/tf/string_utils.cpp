/*
 * Splits strings on a separator and tests or extracts their ends, comparing bytes exactly.
 */
#include "usd/tf/string_utils.h"

namespace usdcore {

std::vector<std::string> TfStringSplit(const std::string& src, const std::string& sep) {
    std::vector<std::string> fields;
    // An empty sep must leave here: find would match it at start every time and the loop would
    // never advance.
    if (src.empty() || sep.empty()) return fields;
    size_t start = 0;
    while (true) {
        const size_t found = src.find(sep, start);
        if (found == std::string::npos) {
            // After a trailing separator start equals size(), and substr gives an empty last
            // field: "a~" yields "a" and "".
            fields.push_back(src.substr(start));
            return fields;
        }
        fields.push_back(src.substr(start, found - start));
        start = found + sep.size();
    }
}

bool TfStringStartsWith(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool TfStringEndsWith(const std::string& s, const std::string& suffix) {
    // The size test goes first, or the subtraction would wrap.
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string TfStringGetSuffix(const std::string& name, char delimiter) {
    const size_t i = name.rfind(delimiter);
    return i == std::string::npos ? std::string() : name.substr(i + 1);
}

}  // namespace usdcore

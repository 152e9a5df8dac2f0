#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace usdcore {

// Whether `text` matches `pattern`, where '*' matches any run of characters within one
// path element and "**" any run at all, '/' included. Every other character is literal.
bool PlugPathPatternMatch(std::string_view pattern, std::string_view text);

// The existing regular files that the absolute `pattern` names, sorted. A '*' element
// skips names that start with '.', as shell globs do.
std::vector<std::string> PlugExpandPathPattern(const std::string& pattern);

}  // namespace usdcore

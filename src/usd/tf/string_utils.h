#pragma once

#include <string>
#include <vector>

namespace usdcore {

// `src` split on each occurrence of the whole `sep` string. Empty fields are kept
// ("a~~b" on "~" gives "a", "", "b"); an empty `src` or `sep` gives no fields.
std::vector<std::string> TfStringSplit(const std::string& src, const std::string& sep);

bool TfStringStartsWith(const std::string& s, const std::string& prefix);
bool TfStringEndsWith(const std::string& s, const std::string& suffix);

// What follows the last `delimiter` ("usda" for "a/b.usda"), "" when there is none.
std::string TfStringGetSuffix(const std::string& name, char delimiter = '.');

}  // namespace usdcore

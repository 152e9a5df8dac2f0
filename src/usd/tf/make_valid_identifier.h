#pragma once

#include <string>

namespace usdcore {

// `in` made a valid identifier byte by byte: the first byte is kept when it is in
// [A-Za-z_], every later byte (up to the first NUL) when it is in [A-Za-z0-9_]; any other
// byte is replaced by '_', so the result is as long as the input. "" gives "_".
std::string TfMakeValidIdentifier(const std::string& in);

// Not empty, first byte in [A-Za-z_], the rest in [A-Za-z0-9_].
bool TfIsValidIdentifier(const std::string& identifier);

// Valid identifiers joined by single ':' ("primvars:st", "inputs:diffuse_color").
bool TfIsValidNamespacedIdentifier(const std::string& identifier);

}  // namespace usdcore

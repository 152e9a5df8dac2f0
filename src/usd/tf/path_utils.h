#pragma once

#include <string>

namespace usdcore {

// Everything up to and including the last '/', or "" when there is none.
std::string TfGetPathName(const std::string& path);

// The last element of `path`; a trailing '/' is ignored, so "a/b/" gives "b".
std::string TfGetBaseName(const std::string& path);

// Lexical normalisation (see ArchNormPath): "a//b/./c/../d/" gives "a/b/d", "" gives ".".
std::string TfNormPath(const std::string& path);

// TfNormPath(a + "/" + b).
std::string TfStringCatPaths(const std::string& a, const std::string& b);

// `path` made absolute against the working directory and normalised; "" stays "".
std::string TfAbsPath(const std::string& path);

}  // namespace usdcore

#pragma once

#include <string>

namespace usdcore {

// Lexical normalisation of a POSIX path: repeated '/' collapse, "." elements go, ".."
// removes the element before it (kept at the start of a relative path, dropped after the
// root), a trailing '/' goes, two leading slashes stay while one or three or more become
// one, and "" becomes ".". The file system is not consulted.
std::string ArchNormPath(const std::string& path);

// `path` made absolute against the working directory and normalised; "" stays "".
std::string ArchAbsPath(const std::string& path);

}  // namespace usdcore

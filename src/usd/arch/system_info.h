#pragma once

#include <string>

namespace usdcore {

// The full path of the running program (not of the library that asks), or "" when the
// system cannot tell.
std::string ArchGetExecutablePath();

}  // namespace usdcore

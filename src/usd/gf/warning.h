#pragma once

namespace usdcore {

// Where gf's warnings go: standard error until a handler is installed (nullptr restores it).
// The core's diagnostics can take them over without gf knowing about them.
using GfWarningHandler = void (*)(const char* message);
void GfSetWarningHandler(GfWarningHandler handler);
void GfPostWarning(const char* message);

}  // namespace usdcore

/*
 * Routes warnings to one process-wide handler, or to standard error without one.
 */
#include "usd/gf/warning.h"

#include <atomic>
#include <cstdio>

namespace usdcore {
namespace {

std::atomic<GfWarningHandler> warningHandler{nullptr};

}  // namespace

void GfSetWarningHandler(GfWarningHandler handler) { warningHandler.store(handler); }

void GfPostWarning(const char* message) {
    // A single load keeps the tested and called pointer the same.
    if (const GfWarningHandler handler = warningHandler.load()) {
        handler(message);
        return;
    }
    std::fprintf(stderr, "Warning: %s\n", message);
}

}  // namespace usdcore

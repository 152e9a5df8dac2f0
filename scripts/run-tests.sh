#!/usr/bin/env bash
# Sets up, builds and runs every test. SANITIZE=1 builds with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
if [ "${SANITIZE:-0}" = "1" ]; then
    build="$root/build-sanitize"
    BUILD_DIR="$build" BUILD_TYPE=Debug "$root/scripts/build.sh" -DEXPORTER_SANITIZE=ON -DEXPORTER_BENCHMARKS=OFF
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
    build="$root/build"
    BUILD_DIR="$build" "$root/scripts/build.sh"
fi
cd "$build"
ctest --output-on-failure -j "$(nproc)"

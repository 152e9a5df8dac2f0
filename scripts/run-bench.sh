#!/usr/bin/env bash
# Sets up, builds the export benchmarks in Release and runs them. Arguments go to the
# benchmark program, e.g. --benchmark_filter=HeavyCharacter for the whole heavy character,
# --benchmark_filter=ManyPrims for the crowd and the chain. CROWD_200K=1 adds the crowd of
# 200,000 nodes, which takes a few GB.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
build="${BUILD_DIR:-$root/build-release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DEXPORTER_BENCHMARKS=ON >/dev/null
ninja -C "$build" export_bench
"$build/bin/export_bench" "$@"

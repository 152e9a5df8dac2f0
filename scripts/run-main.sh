#!/usr/bin/env bash
# Sets up, builds the plug-in and the host program (not the tests) and exports the
# built-in sample scene (text and crate).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
BUILD_DIR="$root/build" BUILD_TARGETS="usdexporter usd_host" "$root/scripts/build.sh" -DEXPORTER_BENCHMARKS=OFF
out="${1:-$root/out}"
mkdir -p "$out"
cd "$out"
"$root/build/bin/usd_host" export "$out/sample.usda"
"$root/build/bin/usd_host" export "$out/sample.usdc"
"$root/build/bin/usd_host" export-layered "$out/layered/sample.usda"
echo "Wrote $out/sample.usda and $out/sample.usdc (motion layers in $out/Motions/)"
echo "Wrote the layered form to $out/layered/sample.usda (sub-layers in $out/layered/Props/)"

#!/usr/bin/env bash
# The real-USD round trip of the text-escape corpus: writes the layer the target builds
# from every corpus entry, then has real USD read a random sample of them. USD must read
# each without error and print the same text back (dictionary keys as USD prints them)
# where that text can come through the checker; layers whose keys USD prints readably are
# also checked with --strict.
#
#   scripts/fuzz-text-round-trip.sh [SAMPLE_SIZE]    (default 20)
#
# Runs on what scripts/run-fuzz.sh built and found (BUILD_DIR, default build-fuzz). Does
# nothing where the real-USD checker is missing, unless the checks are required
# (EXPORTER_REQUIRE_USD_CHECK=1, or CI=true): then that fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-fuzz}"
sample="${1:-20}"
checker="$root/../shared/tools/usd-check/usd-check"
parallel=3  # the checker takes about 0.8 GB per call

if [ ! -x "$checker" ] || ! command -v node >/dev/null; then
    if [ "${EXPORTER_REQUIRE_USD_CHECK:-}" = 1 ] || [ "${CI:-}" = true ]; then
        echo "Real-USD round trip required, but there is no checker at $checker (or no node)." >&2
        exit 1
    fi
    echo "Real-USD round trip skipped: no checker at $checker (or no node)."
    exit 0
fi
writer="$build/bin/fuzz_write_text_layers"
[ -x "$writer" ] || { echo "Missing $writer: run scripts/run-fuzz.sh first." >&2; exit 2; }

out="$build/text-round-trip"
rm -rf "$out"
mkdir -p "$out"
mapfile -t entries < <(find "$build/corpus/text_escape_fuzzer" "$root/fuzz/corpus/text_escape_fuzzer" \
    -type f 2>/dev/null | shuf -n "$sample")
[ "${#entries[@]}" -gt 0 ] || { echo "No text corpus to check."; exit 0; }
ASAN_OPTIONS="detect_leaks=0" "$writer" "$out" "${entries[@]}"

# Checks one written layer; prints nothing when real USD read it as written.
check_one() {
    local layer="$1" base="${1%.usda}"
    if ! "$checker" "$layer" >"$base.usd" 2>"$base.err"; then
        echo "USD could not read $layer: $(head -c 300 "$base.err")"
    elif [ -e "$base.expected" ] && ! cmp -s "$base.usd" "$base.expected"; then
        echo "USD reads $layer differently:"
        diff "$base.expected" "$base.usd" | head -20 | sed 's/^/    /'
    elif [ -e "$base.strict" ]; then
        local status=0
        "$checker" "$layer" --strict >/dev/null 2>"$base.err" || status=$?
        if [ "$status" = 4 ]; then
            # The checker's own reader of USD's text gave up; USD itself read the layer.
            echo "Not judged by --strict: $layer: $(head -n 1 "$base.err" | head -c 200)"
        elif [ "$status" != 0 ]; then
            echo "USD warns about $layer: $(head -c 300 "$base.err")"
        fi
    fi
}
export -f check_one
export checker

report="$out/report.txt"
printf '%s\n' "$out"/*.usda | xargs -P "$parallel" -I{} bash -c 'check_one "$1"' _ {} >"$report"
cat "$report"
checked=$(find "$out" -name '*.usda' | wc -l)
failed=$(grep -c '^USD' "$report" || true)
if [ "$failed" != 0 ]; then
    echo "Real-USD round trip: $failed of $checked layers differ (files in $out)."
    exit 1
fi
echo "Real-USD round trip: $checked layers read back as written."

#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs them on their corpora.
#
#   scripts/run-fuzz.sh [SECONDS_PER_TARGET]   every target for that long (default 60), all
#                                              at once, then the real-USD round trip of a
#                                              sample of the text corpus
#   scripts/run-fuzz.sh --campaign [RUNS]      RUNS executions in all (default 10,000,000),
#                                              split across the targets, several jobs each
#
# Every run first replays the checked-in corpus (fuzz/corpus/TARGET: seeds and the
# reproducers of earlier findings). BUILD_DIR (default build-fuzz) holds the build, the
# growing corpora (corpus/TARGET), the logs (logs/) and what this run found
# (findings/TARGET/).
# Exits with 1 when anything was found.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-fuzz}"

mode=short
seconds=60
total_runs=10000000
if [ "${1:-}" = "--campaign" ]; then
    mode=campaign
    total_runs="${2:-$total_runs}"
elif [ -n "${1:-}" ]; then
    seconds="$1"
fi

# Target, its share of a campaign's runs in percent, and its parallel jobs there. Shares and
# jobs follow speed (an export runs about 100 times a second per job, a settings read some
# 6,000), so that every target gets about the same 15 to 20 minutes. 14 jobs fit the 15
# cores, and at the memory limit below within 24 GiB.
targets=(
    "scene_export_fuzzer 3 4"
    "layered_export_fuzzer 1 1"
    "text_escape_fuzzer 15 3"
    "render_settings_override_fuzzer 12 3"
    "asset_path_fuzzer 30 2"
    "usdmap_fuzzer 39 1"
)
rss_limit_mb=1536

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEXPORTER_FUZZ=ON -DEXPORTER_BENCHMARKS=OFF >/dev/null
ninja -C "$build" fuzz_all

export ASAN_OPTIONS="detect_leaks=1:malloc_context_size=10:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
logs="$build/logs"
rm -rf "$logs" "$build/fuzz-work" "$build/findings"
mkdir -p "$logs"

# One fuzzing process, in an empty working directory of its own (the exports look for
# their settings file there).
run_job() {
    local target="$1" job="$2"
    shift 2
    local work="$build/fuzz-work/$target-$job"
    mkdir -p "$work" "$build/corpus/$target" "$build/findings/$target"
    (cd "$work" && "$build/bin/$target" "$build/corpus/$target" "$root/fuzz/corpus/$target" \
        -artifact_prefix="$build/findings/$target/" -timeout=30 -rss_limit_mb="$rss_limit_mb" \
        -print_final_stats=1 "$@" >"$logs/$target-$job.log" 2>&1)
}

pids=()
for row in "${targets[@]}"; do
    read -r target share jobs <<<"$row"
    if [ "$mode" = short ]; then
        run_job "$target" 0 -max_total_time="$seconds" &
        pids+=($!)
    else
        runs=$((total_runs * share / 100 / jobs))
        for ((job = 0; job < jobs; job++)); do
            run_job "$target" "$job" -runs="$runs" &
            pids+=($!)
        done
    fi
done
echo "Fuzzing ${#targets[@]} targets in ${#pids[@]} processes ($mode run)..."
for pid in "${pids[@]}"; do
    wait "$pid" || true
done

# Summary: executions and findings per target.
found=0
printf '\n%-34s %14s  %s\n' target executions findings
for row in "${targets[@]}"; do
    read -r target _ _ <<<"$row"
    executions=$(cat "$logs/$target"-*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
        awk '{ sum += $1 } END { print sum + 0 }')
    findings=$(find "$build/findings/$target" -type f \
        \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | sort)
    # A process that stopped without an artifact (killed, out of memory at start-up).
    for log in "$logs/$target"-*.log; do
        grep -q '^stat::number_of_executed_units' "$log" || findings+=$'\n'"no final stats: $log"
    done
    findings="$(sed '/^$/d' <<<"$findings")"
    if [ -z "$findings" ]; then
        printf '%-34s %14s  none\n' "$target" "$executions"
    else
        found=1
        printf '%-34s %14s  %s\n' "$target" "$executions" "$(wc -l <<<"$findings")"
        sed 's/^/    /' <<<"$findings"
    fi
done
[ "$found" = 0 ] || echo "Findings: see the logs in $logs and the inputs above."

if [ "$mode" = short ]; then
    BUILD_DIR="$build" "$root/scripts/fuzz-text-round-trip.sh" 10 || found=1
fi
exit "$found"

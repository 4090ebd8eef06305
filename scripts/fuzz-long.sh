#!/usr/bin/env bash
# Runs every fuzz program for a while, all at once (by hand, not in CI): fuzz-long.sh [SECONDS]
# (600 by default). Builds the fuzz preset first. New inputs gather in build/fuzz/long-corpus/,
# crashing inputs in build/fuzz/artifacts/; a summary line per program is printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
scripts/build.sh fuzz
bin=build/fuzz/bin
out=build/fuzz/long
mkdir -p "$out" build/fuzz/artifacts
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
pids=()
names=()
for seeds in tests/fuzz/corpus/*/; do
    name=$(basename "$seeds")
    corpus=build/fuzz/long-corpus/$name
    mkdir -p "$corpus"
    "$bin/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/artifacts/$name-" "$corpus" "$seeds" >"$out/$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
done
status=0
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || status=1
done
for name in "${names[@]}"; do
    log=$out/$name.log
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || echo "cov: ?")
    crashes=$(ls build/fuzz/artifacts/ 2>/dev/null | grep -c "^$name-" || true)
    echo "$name: $runs runs, $cov, corpus $(ls "build/fuzz/long-corpus/$name" | wc -l), crashes $crashes"
done
exit $status

#!/usr/bin/env bash
# Runs every fuzz program the fuzz preset builds for a while (by hand, not in CI):
#   fuzz-long.sh [SECONDS [JOBS]]   (600 seconds each, 4 programs at a time)
# Builds the fuzz preset first. The programs are the preset's tests, one per program; each starts
# from its seeds in tests/fuzz/corpus/<program>/ alone, so that runs compare. New inputs gather
# in build/fuzz/long/corpus/<program>/, crashing, leaking and slow inputs in
# build/fuzz/long/artifacts/, the programs' output in build/fuzz/long/<program>.log. At the end
# one table gives per program the inputs run, the coverage its seeds reached and where it ended,
# the inputs kept, crashes (crash, timeout and out-of-memory inputs) and leak reports; the exit
# code is 1 when there was any.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
jobs=${2:-4}
scripts/build.sh fuzz >/dev/null
bin=build/fuzz/bin
out=build/fuzz/long
rm -rf "$out"
mkdir -p "$out/corpus" "$out/artifacts"
mapfile -t programs < <(ctest --test-dir build/fuzz -N |
    sed -n 's/^ *Test *#[0-9]*: *\([A-Za-z0-9_]*\)$/\1/p' | sort)
[ ${#programs[@]} -gt 0 ] || { echo "fuzz-long: the fuzz preset has no programs" >&2; exit 1; }

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

run() {
    local name=$1 seeds=tests/fuzz/corpus/$1
    mkdir -p "$out/corpus/$name"
    local dirs=("$out/corpus/$name")
    [ -d "$seeds" ] && dirs+=("$seeds")
    "$bin/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -print_final_stats=1 \
        -artifact_prefix="$out/artifacts/$name-" "${dirs[@]}" >"$out/$name.log" 2>&1 || true
}

echo "fuzz-long: ${#programs[@]} programs for ${seconds} s each, $jobs at a time"
running=0
for name in "${programs[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    run "$name" &
    running=$((running + 1))
done
wait

status=0
printf '%-22s %10s %6s %10s %9s %9s %7s %8s %6s\n' program runs seeds "seeds cov" "end cov" "end ft" \
    corpus crashes leaks
for name in "${programs[@]}"; do
    log=$out/$name.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    seeds=$( (find "tests/fuzz/corpus/$name" -type f 2>/dev/null || true) | wc -l)
    start=$(sed -n 's/.*INITED cov: \([0-9]*\).*/\1/p' "$log" | head -1)
    end=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || true)
    corpus=$(find "$out/corpus/$name" -type f | wc -l)
    crashes=$(find "$out/artifacts" \( -name "$name-crash-*" -o -name "$name-timeout-*" \
        -o -name "$name-oom-*" \) | wc -l)
    leaks=$(grep -c 'ERROR: LeakSanitizer' "$log" || true)
    [ "$crashes" -eq 0 ] && [ "$leaks" -eq 0 ] || status=1
    printf '%-22s %10s %6s %10s %9s %9s %7s %8s %6s\n' "$name" "${runs:-?}" "$seeds" \
        "${start:-?}" "$(echo "$end" | awk '{print $2}')" "$(echo "$end" | awk '{print $4}')" \
        "$corpus" "$crashes" "$leaks"
done
exit $status

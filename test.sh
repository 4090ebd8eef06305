#!/usr/bin/env bash
# Sets up, builds (release for the tools and the binary, debug with the sanitizers for the tests,
# fuzz for the file readers' fuzz programs), generates the assets and runs every test, then each
# fuzz program for a bounded number of inputs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-debian.sh
scripts/build.sh release
if [ -x build/release/bin/asset-gen ]; then scripts/generate-assets.sh build/release/bin/asset-gen; fi
mkdir -p build/assets
scripts/build.sh debug
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --preset debug --output-on-failure -j "$(nproc)"
scripts/build.sh fuzz
ctest --preset fuzz --output-on-failure -j "$(nproc)"

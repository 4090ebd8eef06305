#!/usr/bin/env bash
# Configures and builds one preset (debug or release), quietly unless something fails.
set -euo pipefail
preset=${1:?preset}
cd "$(dirname "$0")/.."
if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" >/dev/null
fi
cmake --build --preset "$preset" -j "$(nproc)"

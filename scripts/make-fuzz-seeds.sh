#!/usr/bin/env bash
# Writes the fuzz programs' seed corpus into tests/fuzz/corpus/ with fuzz-seeds (fuzz preset),
# from our own encoders, libpng, the skeleton test fixtures and the generated assets. Inputs kept
# there by hand (crashes that were fixed, leaks of the libraries) stay.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh fuzz
build/fuzz/bin/fuzz-seeds tests/fuzz/corpus build/assets .

#!/usr/bin/env bash
# Sets up, builds the release, generates the assets and starts the game. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-debian.sh
scripts/build.sh release
if [ -x build/release/bin/asset-gen ]; then scripts/generate-assets.sh build/release/bin/asset-gen; fi
mkdir -p build/assets

windowed=1
for a in "$@"; do
    case "$a" in --video=none|--video=offscreen) windowed=0 ;; esac
done
prev=""
for a in "$@"; do
    if [ "$prev" = "--video" ] && { [ "$a" = none ] || [ "$a" = offscreen ]; }; then windowed=0; fi
    prev=$a
done
if [ "$windowed" = 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: there is no display to open a window on. To render frames without one, run:"
    echo "  ./run.sh --video=offscreen --frames 120 --screenshot out.png"
    exit 1
fi
exec build/release/bin/letter-trail "$@"

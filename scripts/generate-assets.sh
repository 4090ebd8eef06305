#!/usr/bin/env bash
# Runs the asset generator into build/assets, only when the generator changed since the last run.
set -euo pipefail
cd "$(dirname "$0")/.."
gen=${1:-build/release/bin/asset-gen}
out=build/assets
[ -x "$gen" ] || { echo "generate-assets: no generator at $gen" >&2; exit 1; }
stamp="$out/.generator-stamp"
sum=$(sha256sum "$gen" | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$sum" ]; then exit 0; fi
rm -rf "$out.new"
"$gen" "$out.new"
rm -rf "$out"
mv "$out.new" "$out"
echo "$sum" > "$stamp"

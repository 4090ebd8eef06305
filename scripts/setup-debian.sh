#!/usr/bin/env bash
# Installs every Debian package the build needs, only when one is missing. Quiet when all is there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache clang libclang-rt-14-dev
    libgtest-dev libgmock-dev
    libsdl2-dev libsdl2-ttf-dev libepoxy-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
    libopenal-dev libvorbis-dev libstb-dev nlohmann-json3-dev
    fonts-roboto fonts-noto-core fonts-noto-cjk fonts-noto-ui-core
    libcairo2-dev libespeak-ng-dev libpng-dev
    python3
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup-debian: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null

#!/usr/bin/env bash
# Installs the Debian packages the build needs when any is missing. Usage: ensure-packages.sh [web]
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
          libglfw3-dev libgles-dev libegl-dev libstb-dev libopenal-dev fonts-dejavu-core xvfb xauth python3
          clang-format lld xdotool)
if [ "${1:-}" = web ]; then
  packages+=(emscripten node-acorn node-terser chromium brotli)
  command -v node >/dev/null || packages+=(nodejs)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then sudo="sudo"; else
    echo "Missing packages (${missing[*]}) and no root rights: install them and run again." >&2; exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

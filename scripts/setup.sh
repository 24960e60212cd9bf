#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need,
# then configures build/ and builds the targets named (everything when none is named).
# Only missing packages are installed.
#   scripts/setup.sh [target...]
set -euo pipefail
. "$(dirname "$0")/args.sh"
check_args "usage: scripts/setup.sh [target...]" 99 -- "$@"
cd "$(dirname "$0")/.."

PACKAGES=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  liblapacke-dev libpng-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation fonts-urw-base35
  xvfb xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$(nproc)" "${targets[@]}"

#!/usr/bin/env bash
# Installs the Debian packages Norvane needs (only those missing) and builds it.
# Usage: scripts/setup.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"

packages=(
  build-essential cmake pkg-config ninja-build
  libsqlite3-dev
  qtbase5-dev qtbase5-private-dev libqt5sql5-sqlite qttools5-dev qttools5-dev-tools
  libpoppler-private-dev poppler-utils
  libmd4c-dev libmd4c-html0-dev openssl libqt5svg5
  fonts-font-awesome fonts-dejavu-core
  # Qt's own texts in the interface languages; glyphs for Khmer (DejaVu has Arabic)
  qttranslations5-l10n fonts-khmeros
  xvfb xauth libgl1-mesa-dri
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"

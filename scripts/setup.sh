#!/usr/bin/env bash
# Installs the Debian packages Norvane needs (only those missing) and builds it.
# Usage: scripts/setup.sh [build-dir [target...]]   (no target: everything)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
shift $(( $# > 0 ? 1 : 0 ))
targets=("$@")

packages=(
  build-essential cmake pkg-config ninja-build
  libsqlite3-dev
  qtbase5-dev qtbase5-private-dev libqt5sql5-sqlite qttools5-dev qttools5-dev-tools
  libpoppler-private-dev poppler-utils
  libmd4c-dev libmd4c-html0-dev libsimdjson-dev openssl libqt5svg5
  fonts-font-awesome fonts-dejavu-core
  # Qt's own texts in the interface languages; glyphs for Khmer (DejaVu has Arabic)
  qttranslations5-l10n fonts-khmeros
  xvfb xauth libgl1-mesa-dri
  # a window manager for the window placement tests, and clicks a user would make there
  openbox wmctrl x11-utils xdotool
  clang libclang-rt-14-dev
  # scripts/check-format.sh
  clang-format
)

# One query for all packages: a query per package costs seconds at every start.
# Packages dpkg has never heard of are not listed at all, so they count as missing.
declare -A installed=()
while read -r name status; do
  if [ "$status" = "installed" ]; then installed["${name%%:*}"]=1; fi
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

# Warnings are errors in the tree these scripts build, so the test command
# (and CI, which runs it) fails on a new warning even when nothing rebuilds
# the file a second time; one configuration for both commands, so switching
# between them rebuilds nothing.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
else
  cmake --build "$build" -j "$(nproc)"
fi

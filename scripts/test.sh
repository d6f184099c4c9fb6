#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build"
# Code that differs from .clang-format fails the test command, first and fast.
"$here/scripts/check-format.sh"
# The sanitizer build, its test and the bounded fuzz run come first, so the
# main run's summary stays the last thing printed; either failing fails all.
sanitize_rc=0
"$here/scripts/sanitize.sh" || sanitize_rc=$?
if [ "$sanitize_rc" -ne 0 ]; then
  echo "scripts/sanitize.sh FAILED (exit $sanitize_rc); running the main tests anyway" >&2
fi
cd "$here/build"
ctest_rc=0
ctest --output-on-failure -j "$(nproc)" --timeout 600 || ctest_rc=$?
[ "$sanitize_rc" -eq 0 ] && [ "$ctest_rc" -eq 0 ]

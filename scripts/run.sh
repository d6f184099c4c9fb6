#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests, benchmarks and
# fuzz targets, which the test command builds) and starts Norvane.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build" norvane
exec "$here/build/src/app/norvane" "$@"

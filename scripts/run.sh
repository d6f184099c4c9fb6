#!/usr/bin/env bash
# Installs what is missing, builds and starts Norvane.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build"
exec "$here/build/src/app/norvane" "$@"

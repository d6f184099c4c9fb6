#!/usr/bin/env bash
# Fails, naming each file and line, when a C++ file under src/, tests/,
# bench/, fuzz/ or tools/ differs from what clang-format makes of it with the
# repository's .clang-format. Fix with: clang-format -i <file>
# (or `git clang-format` for the lines you changed).
# Usage: scripts/check-format.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

formatter="$(command -v clang-format || command -v clang-format-14 || true)"
if [ -z "$formatter" ]; then
  echo "check-format.sh: clang-format not found (scripts/setup.sh installs it)" >&2
  exit 1
fi

# Tracked files only, so build trees and generated sources stay out.
mapfile -t files < <(git ls-files -- 'src/*' 'tests/*' 'bench/*' 'fuzz/*' 'tools/*' \
  | grep -E '\.(c|cc|cpp|cxx|h|hh|hpp)$')
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format.sh: no C++ files found" >&2
  exit 1
fi

rc=0
"$formatter" --dry-run -Werror --style=file "${files[@]}" || rc=$?
if [ "$rc" -ne 0 ]; then
  echo "check-format.sh: the files above are not formatted; run clang-format -i on them" >&2
  exit 1
fi
echo "check-format.sh: ${#files[@]} files formatted"

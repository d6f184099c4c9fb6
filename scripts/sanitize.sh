#!/usr/bin/env bash
# Builds the .brd reader's unit test and fuzz target, and the tests of who owns
# the SmartBox sets, entries and markers, with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in a tree of their own (build-sanitize), runs the
# tests, then fuzzes the reader for a bounded time over its seed corpus.
# Exits non-zero on any build failure, sanitizer report, test failure or crash.
# Usage: scripts/sanitize.sh   (NORVANE_FUZZ_SECONDS sets the fuzzing time, default 60)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-sanitize"
seconds="${NORVANE_FUZZ_SECONDS:-60}"

cxx="$(command -v clang++ || command -v clang++-14 || true)"
if [ -z "$cxx" ]; then
  echo "sanitize.sh: clang++ not found (scripts/setup.sh installs it)" >&2
  exit 1
fi

# fuzzer-no-link gives the libraries the coverage hooks libFuzzer steers by;
# only the fuzz target links libFuzzer itself.
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -fsanitize=fuzzer-no-link"
echo "== sanitizer build ($build)"
mkdir -p "$build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DNORVANE_SANITIZER_TREE=ON >"$build/configure.log" 2>&1 \
  || { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j "$(nproc)" \
  --target tst_core_brdfileparsertest tst_board_smartboxmarkerstest tst_board_boardviewsmartboxtest \
           fuzz_brdfileparser fuzz_brdfileparser_seeds \
  >"$build/build.log" 2>&1 \
  || { tail -n 60 "$build/build.log" >&2; echo "sanitize.sh: build failed, log $build/build.log" >&2; exit 1; }

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
for s in llvm-symbolizer /usr/lib/llvm-14/bin/llvm-symbolizer; do
  if command -v "$s" >/dev/null 2>&1; then
    export ASAN_SYMBOLIZER_PATH="$(command -v "$s")"
    break
  fi
done

# Leaks of the platform plugin and the font libraries below Qt at exit are
# theirs, not ours.
export LSAN_OPTIONS="suppressions=$here/scripts/lsan-suppressions.txt:print_suppressions=0"
test_rc=0
for t in core/tst_core_brdfileparsertest board/tst_board_smartboxmarkerstest board/tst_board_boardviewsmartboxtest; do
  echo "== $t under ASan and UBSan"
  rc=0
  # Whole allocation stacks, so the suppressions above can name the plugin.
  (cd "$build" && ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" \
    "$here/tests/run-test.sh" offscreen "$build/tests/$t" -silent) || rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "sanitize.sh: $t failed under the sanitizers (exit $rc)" >&2
    test_rc=$rc
  fi
done

echo "== fuzz_brdfileparser for ${seconds}s"
seeds="$build/fuzz/brdfileparser-seeds"
corpus="$build/fuzz/brdfileparser-corpus"
rm -rf "$seeds"
mkdir -p "$corpus"
"$build/fuzz/fuzz_brdfileparser_seeds" "$seeds"
log="$build/fuzz/brdfileparser.log"
fuzz_rc=0
# New inputs go to the first directory, which is kept between runs.
"$build/fuzz/fuzz_brdfileparser" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$build/fuzz/" "$corpus" "$seeds" >"$log" 2>&1 \
  || fuzz_rc=$?
if [ "$fuzz_rc" -ne 0 ]; then
  tail -n 80 "$log" >&2
  echo "sanitize.sh: fuzz_brdfileparser failed (exit $fuzz_rc); the input is in $build/fuzz/, log $log" >&2
else
  grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
fi

[ "$test_rc" -eq 0 ] && [ "$fuzz_rc" -eq 0 ]

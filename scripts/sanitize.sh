#!/usr/bin/env bash
# Builds, with clang, AddressSanitizer and UndefinedBehaviorSanitizer in a tree
# of their own (build-sanitize): the .brd reader's unit test and fuzz target,
# the tests of the SmartBox store and of the PDF layer, which read the user's
# files, the tests of who owns the SmartBox sets, entries and markers, and of
# the arena the board items live in and of the transform block mirrored
# board items share.
# Runs the tests, then fuzzes the reader for a bounded time over its seed
# corpus. Last, the PDF engine's, text store's, document's, renderer's and
# view's tests under ThreadSanitizer (build-tsan). Exits non-zero on any build
# failure, sanitizer report, test failure or crash.
# Usage: scripts/sanitize.sh   (NORVANE_FUZZ_SECONDS sets the fuzzing time, default 60;
# NORVANE_JOBS the parallel jobs, default all cores)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-sanitize"
seconds="${NORVANE_FUZZ_SECONDS:-60}"
jobs="${NORVANE_JOBS:-$(nproc)}"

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
  -DNORVANE_SANITIZER_TREE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$build/configure.log" 2>&1 \
  || { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs" \
  --target tst_core_brdfileparsertest tst_board_smartboxmarkerstest tst_board_boardviewsmartboxtest \
           tst_board_scenearenatest tst_board_mirroreditemstest \
           tests/smartbox/all tests/pdf/all fuzz_brdfileparser fuzz_brdfileparser_seeds \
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
# theirs, not ours. Whole allocation stacks, so the suppressions can name the
# plugin.
export LSAN_OPTIONS="suppressions=$here/scripts/lsan-suppressions.txt:print_suppressions=0"
# The tests that run offscreen; under X, the X libraries' own reads trip
# the sanitizers.
echo "== reader, SmartBox ownership, smartbox and pdf tests under ASan and UBSan"
test_rc=0
(cd "$build" && ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" \
  ctest -j "$jobs" --timeout 600 --output-on-failure -L offscreen \
  -R '^(core/brdfileparsertest|board/smartboxmarkerstest|board/boardviewsmartboxtest|board/scenearenatest|board/mirroreditemstest|smartbox/.*|pdf/.*)$') \
  || test_rc=$?
if [ "$test_rc" -ne 0 ]; then
  echo "sanitize.sh: tests failed under the sanitizers (exit $test_rc)" >&2
fi

# Two runs: two thirds of the time over small inputs, which run by the
# thousand a second, the rest over boards of real size, where faults that
# grow with the board show.
fuzz_rc=0
fuzz() { # name, seconds, extra libFuzzer flags
  local name="$1" time="$2"
  shift 2
  local corpus="$build/fuzz/brdfileparser-corpus$name" log="$build/fuzz/brdfileparser$name.log"
  echo "== fuzz_brdfileparser${name:+ ($name)} for ${time}s"
  mkdir -p "$corpus"
  local rc=0
  # New inputs go to the first directory, which is kept between runs.
  "$build/fuzz/fuzz_brdfileparser" -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz/" "$@" "$corpus" \
    "$build/fuzz/brdfileparser-seeds$name" >"$log" 2>&1 || rc=$?
  if [ "$rc" -ne 0 ]; then
    tail -n 80 "$log" >&2
    echo "sanitize.sh: fuzz_brdfileparser failed (exit $rc); the input is in $build/fuzz/, log $log" >&2
    fuzz_rc=$rc
  else
    grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
  fi
}
rm -rf "$build/fuzz/brdfileparser-seeds" "$build/fuzz/brdfileparser-seeds-large"
"$build/fuzz/fuzz_brdfileparser_seeds" "$build/fuzz/brdfileparser-seeds" \
  "$build/fuzz/brdfileparser-seeds-large"
fuzz "" $((seconds * 2 / 3))
fuzz "-large" $((seconds - seconds * 2 / 3)) -max_len=1048576

# ThreadSanitizer, in a tree of its own: the PDF engine reads a document's
# text on background threads while the GUI thread renders and searches, the
# page renderer renders on a thread of its own, and the view searches on the
# document's search thread. Only their tests are built.
tsan="$here/build-tsan"
tsan_rc=0
echo "== thread sanitizer build ($tsan)"
mkdir -p "$tsan"
tsan_tests=(fpdfenginetest textpagestoretest qpdfpagerenderertest qpdfdocumenttest qpdfviewtest)
if cmake -S "$here" -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
     -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
     -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
     -DNORVANE_SANITIZER_TREE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$tsan/configure.log" 2>&1 \
   && cmake --build "$tsan" -j "$jobs" --target "${tsan_tests[@]/#/tst_pdf_}" \
     >"$tsan/build.log" 2>&1; then
  echo "== PDF engine, document, renderer and view tests under ThreadSanitizer"
  # Qt itself is not instrumented: what it allocates and frees is not
  # counted, and the suppressions name its hand-overs between threads.
  (cd "$tsan" && TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=$here/scripts/tsan-suppressions.txt" \
    ctest -j "$jobs" --timeout 600 --output-on-failure \
    -R "^pdf/($(IFS='|'; echo "${tsan_tests[*]}"))\$") || tsan_rc=$?
  [ "$tsan_rc" -eq 0 ] || echo "sanitize.sh: tests failed under ThreadSanitizer (exit $tsan_rc)" >&2
else
  tail -n 60 "$tsan/configure.log" "$tsan/build.log" >&2 2>/dev/null || true
  echo "sanitize.sh: thread sanitizer build failed, log $tsan/build.log" >&2
  tsan_rc=1
fi

[ "$test_rc" -eq 0 ] && [ "$fuzz_rc" -eq 0 ] && [ "$tsan_rc" -eq 0 ]

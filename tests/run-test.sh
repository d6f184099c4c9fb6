#!/usr/bin/env bash
# Runs one test executable headless, in throw-away HOME and XDG directories,
# so no test reads or writes a real user's settings or databases.
# Usage: run-test.sh offscreen|xvfb|xvfb-wm <executable> [args...]
set -u
mode="$1"; shift
tmp="$(mktemp -d /tmp/norvane-test.XXXXXX)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/cache" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
       XDG_CACHE_HOME="$tmp/cache" XDG_RUNTIME_DIR="$tmp/runtime" TMPDIR="$tmp"
export QT_FONT_DPI=96 LANG=C.UTF-8 LC_ALL=C.UTF-8
export NORVANE_TEST_ARTIFACTS="${NORVANE_TEST_ARTIFACTS:-$(pwd)/artifacts}"
# Nothing a test does may leave the machine: requests to any outside address
# go to a proxy port on 127.0.0.1 where nothing listens, and fail at once.
# Servers that tests start themselves on 127.0.0.1 are reached directly.
dead_end="http://127.0.0.1:9"
export http_proxy="$dead_end" https_proxy="$dead_end" all_proxy="$dead_end" \
       HTTP_PROXY="$dead_end" HTTPS_PROXY="$dead_end" ALL_PROXY="$dead_end" \
       no_proxy="127.0.0.1,localhost" NO_PROXY="127.0.0.1,localhost"
unset QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP QT_STYLE_OVERRIDE SESSION_MANAGER
case "$mode" in
  offscreen)
    export QT_QPA_PLATFORM=offscreen
    "$@" ;;
  xvfb)
    export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
    xvfb-run -a -s "-screen 0 1600x1200x24 +extension GLX" "$@" ;;
  xvfb-wm)
    # Window placement needs a window manager: openbox, configured to keep
    # a strip of the screen free as a panel would.
    export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
    xvfb-run -a -s "-screen 0 1600x1200x24 +extension GLX" \
      "$(dirname "${BASH_SOURCE[0]}")/with-openbox.sh" "$@" ;;
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac
exit $?

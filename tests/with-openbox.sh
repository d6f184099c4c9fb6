#!/usr/bin/env bash
# Runs a command under openbox on $DISPLAY once openbox manages the screen
# (wmctrl -m answers), then stops openbox. Used by run-test.sh for xvfb-wm.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
log="${TMPDIR:-/tmp}/openbox.log"
openbox --sm-disable --config-file "$here/openbox-rc.xml" >"$log" 2>&1 &
wm=$!
for _ in $(seq 400); do
  wmctrl -m >/dev/null 2>&1 && break
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.05
done
if ! wmctrl -m >/dev/null 2>&1; then
  echo "with-openbox.sh: openbox did not start" >&2
  cat "$log" >&2
  kill "$wm" 2>/dev/null
  exit 1
fi
rc=0
"$@" || rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit "$rc"

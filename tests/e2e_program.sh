#!/usr/bin/env bash
# The real program on a virtual X display: its window's title, Esc and Shift+Esc ending it with
# exit code 0, and a clear refusal without any display.
# usage: e2e_program.sh PATH/TO/palvenda
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# Without a display: one sentence, a non-zero exit, no crash.
set +e
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
code=$?
set -e
[ "$code" -ne 0 ] && [ "$code" -lt 128 ] || fail "without a display the exit code was $code"
[ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] || fail "expected one line, got: $message"
echo "$message" | grep -qi 'display' || fail "the message does not mention the display: $message"

run_and_close() {
  local keys=$1
  "$program" &
  local pid=$!
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Palvenda vs\.4\.0$' | head -n 1) ||
    { kill "$pid" 2>/dev/null; fail "no window titled 'Palvenda vs.4.0'"; }
  local title
  title=$(xprop -id "$wid" _NET_WM_NAME | sed -E 's/^[^"]*"(.*)"$/\1/')
  [ "$title" = "Palvenda vs.4.0" ] || fail "window title is '$title'"
  xprop -id "$wid" WM_CLASS | grep -q '"Palvenda"' || fail "WM_CLASS does not name Palvenda: $(xprop -id "$wid" WM_CLASS)"
  xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
  sleep 0.3
  xdotool key --clearmodifiers "$keys"
  local waited=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 0.1
    waited=$((waited + 1))
    [ $waited -lt 100 ] || { kill "$pid"; fail "$keys did not close the window"; }
  done
  wait "$pid" || fail "exit code $? after $keys"
}

run_and_close Escape
run_and_close shift+Escape
echo "1 passed, 0 failed"

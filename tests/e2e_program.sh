#!/usr/bin/env bash
# The real program on a virtual X display: its window's title, Esc and Shift+Esc ending it with
# exit code 0 (also with a list dropped down), the toolkit's own options ignored, and a clear
# refusal without any display or with one that cannot be opened.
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

# A display that cannot be reached: one line, the sentence with the platform's own reason naming
# that display in brackets, exit code 1, not an abort; none of the toolkit's advice to reinstall.
set +e
message=$(DISPLAY=:9999 "$program" 2>&1)
code=$?
set -e
[ "$code" -eq 1 ] || fail "with an unreachable display the exit code was $code: $message"
[ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] || fail "expected one line, got: $message"
printf '%s\n' "$message" | grep -q '^palvenda: the display could not be opened (.*:9999.*)\.$' ||
  fail "the line does not give the display's reason in brackets: $message"

# run_and_close KEYS [ARGUMENT...]: start the program, check its window, send KEYS, expect exit 0.
run_and_close() {
  local keys=$1
  shift
  "$program" "$@" &
  local pid=$!
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Palvenda vs\.4\.0$' | head -n 1) ||
    { kill "$pid" 2>/dev/null; fail "no window titled 'Palvenda vs.4.0' (arguments: $*)"; }
  local title
  title=$(xprop -id "$wid" _NET_WM_NAME | sed -E 's/^[^"]*"(.*)"$/\1/')
  [ "$title" = "Palvenda vs.4.0" ] || fail "window title is '$title'"
  xprop -id "$wid" WM_CLASS | grep -q '"Palvenda"' || fail "WM_CLASS does not name Palvenda: $(xprop -id "$wid" WM_CLASS)"
  # The toolkit's -qwindowgeometry would size the window: it keeps its stored client size.
  local size
  size=$(xwininfo -id "$wid" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  [ "$size" = "414x491" ] || fail "window size is $size (arguments: $*)"
  xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
  sleep 0.3
  # shellcheck disable=SC2086 # KEYS may be several keys
  xdotool key --clearmodifiers --delay 150 $keys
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
# Ten tabs from the first button reach the left list; F4 drops it down; one Esc ends all.
run_and_close "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab F4 Escape"
# The toolkit's own options are not read: the caption, size and layout stay as stored.
run_and_close Escape -qwindowtitle Other -reverse -qwindowgeometry 200x200+0+0
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# Where the real program's window first shows on two monitors side by side (one wide virtual
# screen split in two with xrandr), at 100 %, 150 % and 200 % (the last also as Xft.dpi): centred on the rectangle spanning
# both in device pixels, straddling the seam; then under a window manager (openbox, where
# installed), its frame centred rather than its client area.
# usage: window_centre_x11.sh PATH/TO/palvenda   (on an X display of 2560 x 1024)
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
[ "$screen_w" = 2560 ] && [ "$screen_h" = 1024 ] || fail "the display is ${screen_w}x$screen_h, not 2560x1024"
xrandr --setmonitor left 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor right 1280/338x1024/270+1280+0 none >/dev/null

# frame WINDOW: "x y width height" of the window with its frame, in device pixels.
frame() {
  local x y w h extents l=0 r=0 t=0 b=0
  read -r x y w h < <(xwininfo -id "$1" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$2} /Height:/ {h=$2}
         END {print x, y, w, h}')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  [ -n "$extents" ] && IFS=, read -r l r t b <<<"$extents"
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

# check SCALE SLACK: opens the window at that scale and checks its frame is centred to within
# SLACK device pixels: at a scale s the toolkit places a window only every s device pixels.
check() {
  local scale=$1 slack=$2 pid wid placed last="" x y w h
  QT_SCALE_FACTOR=$scale "$program" &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Palvenda vs\.4\.0$' | head -n 1) ||
    { kill "$pid"; fail "no window at scale $scale"; }
  # Settled: the same place twice in a row, a window manager's frame included.
  for _ in $(seq 1 40); do
    sleep 0.25
    placed=$(frame "$wid")
    [ "$placed" = "$last" ] && break
    last=$placed
  done
  read -r x y w h <<<"$placed"
  local want_x=$(((screen_w - w) / 2)) want_y=$(((screen_h - h) / 2))
  echo "scale $scale$wm: frame at $x,$y size ${w}x$h; centred is $want_x,$want_y"
  xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
  xdotool key Escape
  wait "$pid" || fail "exit code $? at scale $scale"
  [ $((x - want_x)) -le "$slack" ] && [ $((want_x - x)) -le "$slack" ] &&
    [ $((y - want_y)) -le "$slack" ] && [ $((want_y - y)) -le "$slack" ] ||
    fail "at scale $scale$wm the frame is at $x,$y, not $want_x,$want_y"
}

wm=""
check 1 0
check 1.5 1
check 2 1
# The desktop's own scale, as desktops set it: 200 % through the X resources.
echo "Xft.dpi: 192" | xrdb -merge
wm=" at Xft.dpi 192"
check 1 1
xrdb -remove
wm=""
if command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  openbox_pid=$!
  trap 'kill $openbox_pid 2>/dev/null' EXIT
  for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  wm=" under openbox"
  check 1 0
  check 2 1
else
  echo "openbox not installed: the frame under a window manager is not checked"
fi
echo "window centred on both monitors"

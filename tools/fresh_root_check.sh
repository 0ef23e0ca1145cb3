#!/usr/bin/env bash
# The .deb on a clean system: builds it, installs it into a fresh minimal Debian root that holds
# only apt and what the package's Depends pull in (no Recommends), and starts the program from
# there on a virtual X display of this machine. Checks that the window opens, that the captions
# are drawn in the fonts the layout needs (Tahoma, Liberation Serif for Times New Roman, read from
# the files the running program has mapped), that F2 opens the tool window, and that Ctrl+S saves
# a card through the save dialog. Leaves screenshots and the program's output in the work folder.
# Too slow for CI (it downloads and unpacks a Debian system): run it by hand, as root, with
# mmdebstrap, Xvfb, xdotool and ImageMagick's import installed and Debian's mirror reachable.
#   sudo tools/fresh_root_check.sh build [SUITE]      (SUITE: bookworm unless given)
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [SUITE]" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "$0: run as root (mmdebstrap, chroot and mount need it)" >&2; exit 2; }
build=$(realpath "$1")
suite=${2:-bookworm}
title='Palvenda vs.4.0'
work=$(mktemp -d /var/tmp/palvenda-fresh-root.XXXXXX)
root=$work/root
xvfb_pid=""
program_pid=""
echo "work folder: $work"

cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  local m busy=""
  for m in tmp/.X11-unix proc dev; do
    if mountpoint -q "$root/$m" 2>/dev/null; then
      umount "$root/$m" || busy=1
    fi
  done
  # Never remove the root while a folder of this machine is still mounted in it.
  if [ -z "$busy" ]; then rm -rf "$root"; else echo "left $root: a mount could not be undone" >&2; fi
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The package, as users get it.
(cd "$build" && cpack -G DEB >"$work/cpack.log")
deb=$(ls -t "$build"/palvenda_*.deb | head -n 1)
echo "package: $deb"
dpkg-deb -f "$deb" Depends Recommends

# The root: apt only, then the package with its Depends and nothing it merely recommends.
mmdebstrap --variant=apt --aptopt='APT::Install-Recommends "false"' \
  --customize-hook="copy-in $deb /tmp" \
  --customize-hook="chroot \"\$1\" apt-get install -y --no-install-recommends /tmp/$(basename "$deb")" \
  "$suite" "$root" >"$work/mmdebstrap.log" 2>&1 || { tail -n 20 "$work/mmdebstrap.log"; fail "the root could not be made"; }
chroot "$root" dpkg-query -W -f='${Package}\n' >"$work/packages.txt"
echo "root: $(wc -l <"$work/packages.txt") packages"

# A display of this machine, its socket shared with the root.
display=:$((70 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
mount --bind /dev "$root/dev"
mount -t proc proc "$root/proc"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

# As a desktop session would give it: a runtime folder of the user's own.
mkdir -p -m 0700 "$root/run/user/0"
chroot "$root" env -i DISPLAY="$display" HOME=/root LANG=C.UTF-8 XDG_RUNTIME_DIR=/run/user/0 \
  /usr/bin/palvenda >"$work/palvenda.log" 2>&1 &
program_pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) ||
  { cat "$work/palvenda.log"; fail "no window titled '$title'"; }
echo "window opens"
sleep 1
import -window root "$work/window.png"

# The fonts the captions are drawn in, by the files the program has open.
for font in tahoma.ttf tahomabd.ttf LiberationSerif-Bold.ttf; do
  grep -qi "/$font\$" "/proc/$program_pid/maps" || {
    grep -o '/usr/share/fonts/.*' "/proc/$program_pid/maps" | sort -u
    fail "the program did not load $font"
  }
done
echo "captions drawn in Tahoma (regular and bold) and Liberation Serif Bold (the help button)"

xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers F2
timeout 20 xdotool search --sync --onlyvisible --name '^Potloden ertussen$' >/dev/null || fail "F2 opened no tool window"
sleep 0.5
import -window root "$work/tool-window.png"
echo "F2 opens the tool window"

xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers ctrl+s
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kaart opslaan$' | head -n 1) || fail "Ctrl+S opened no save dialog"
sleep 0.5
import -window root "$work/save-dialog.png"
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 /tmp/card.png
xdotool key Return
for _ in $(seq 1 100); do [ -s "$root/tmp/card.png" ] && break; sleep 0.1; done
file "$root/tmp/card.png" | grep -q 'PNG image' || fail "Ctrl+S saved no PNG card"
echo "Ctrl+S saves the card"

xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers Escape
for _ in $(seq 1 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
wait "$program_pid" || fail "exit code $? after Esc"
program_pid=""
echo "Esc ends it with exit code 0"
if [ -s "$work/palvenda.log" ]; then
  echo "the program wrote:"
  cat "$work/palvenda.log"
fi
echo "PASS (screenshots in $work)"

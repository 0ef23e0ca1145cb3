#!/usr/bin/env bash
# Start-up in instructions, which unlike the clock do not depend on what else the machine is
# doing: each program runs once under valgrind's callgrind on the current X display, with a dump
# of the count when it maps its window (its first call of xcb_map_window); once the window is up
# it is closed with Esc. Prints the counts to the map and in all, then the ratios of the first
# program to the second.
#   xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bench/startup_instructions.sh build/app/palvenda "Palvenda vs.4.0" \
#       build/bench/widget_window "Widget window"
# Needs valgrind and xdotool.
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: $0 PROGRAM TITLE BASELINE BASELINE_TITLE (on an X display)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

total() { sed -n 's/^totals: //p' "$1"; }

# count PROGRAM TITLE: prints "TO_MAP ALL"
count() {
  local out=$work/$RANDOM.out window="" pid
  valgrind --tool=callgrind --dump-before=xcb_map_window --callgrind-out-file="$out" "$1" \
    >/dev/null 2>"$work/valgrind.log" &
  pid=$!
  for _ in $(seq 1 600); do
    window=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    kill "$pid" 2>/dev/null || true
    echo "$1 did not show its window:" >&2
    grep -v '^==' "$work/valgrind.log" | tail -n 3 >&2
    exit 1
  fi
  sleep 1  # its first paint, at valgrind's pace
  xdotool windowfocus --sync "$window" key Escape
  wait "$pid"
  # The first dump is the count to the first map; every dump together, the whole run.
  local to_map all=0 part
  to_map=$(total "$out.1")
  for part in "$out".* "$out"; do all=$((all + $(total "$part"))); done
  echo "$to_map $all"
}

# Assigned first, so that a program that never showed its window stops the script (set -e)
# instead of being counted as zero.
counts0=$(count "$1" "$2")
counts1=$(count "$3" "$4")
read -r map0 all0 <<<"$counts0"
read -r map1 all1 <<<"$counts1"
name() { basename "$1" | tr _ ' '; }
names="$(name "$1") / $(name "$3")"
printf '%-40s instructions to map %12d, in all %12d\n' "$1" "$map0" "$all0" "$3" "$map1" "$all1"
awk -v a="$map0" -v b="$map1" -v n="$names" 'BEGIN { printf "instructions to map ratio %s: %.3f\n", n, a / b }'
awk -v a="$all0" -v b="$all1" -v n="$names" 'BEGIN { printf "instructions ratio %s: %.3f\n", n, a / b }'

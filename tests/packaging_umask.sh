#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The .deb built under umask 000 holds nothing that group or others may write: folders 0755,
# files 0644, programs 0755, in the data and in the control part.
# usage: packaging_umask.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1 build=$2
. "$(dirname "$0")/packaging_layout.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
deb=$(umask 000 && make_deb "$cpack" "$build" "$work/out")

# "mode owner size date time name" per entry; symbolic links are 0777 by nature.
entries=$( { dpkg-deb --fsys-tarfile "$deb" | tar -tvf -; dpkg-deb --ctrl-tarfile "$deb" | tar -tvf -; } |
           awk '$1 !~ /^l/ {print $1, $6}')
[ "$(wc -l <<<"$entries")" -gt 10 ] || fail "the .deb lists too few entries: $entries"
writable=$(awk 'substr($1, 6, 1) == "w" || substr($1, 9, 1) == "w"' <<<"$entries")
[ -z "$writable" ] || fail "group- or world-writable entries in $(basename "$deb"):
$writable"
odd=$(awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x)$/' <<<"$entries")
[ -z "$odd" ] || fail "entries neither 0755 nor 0644:
$odd"
echo "$(wc -l <<<"$entries") entries of $(basename "$deb"), built under umask 000, are 0755 or 0644"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's checker passes the .deb: no error and no warning. Informational, pedantic and
# experimental tags are listed, not failed on.
# usage: packaging_lintian.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1 build=$2
. "$(dirname "$0")/packaging_layout.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
deb=$(make_deb "$cpack" "$build" "$work/out")

# Exit code 2 means tags at the --fail-on levels, 1 that lintian itself failed.
status=0
lintian --display-info --pedantic --display-experimental --tag-display-limit 0 --fail-on error,warning \
  "$deb" >"$work/report" 2>"$work/stderr" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 2 ]; then
  cat "$work/stderr" >&2
  fail "lintian did not run (exit code $status)"
fi
faults=$(grep -E '^[EW]: ' "$work/report" || true)
if [ "$status" -ne 0 ] || [ -n "$faults" ]; then
  cat "$work/report" >&2
  fail "lintian reports errors or warnings:
$faults"
fi
others=$(grep -E '^[IPX]: ' "$work/report" || true)
echo "lintian: no error or warning on $(basename "$deb")${others:+; other tags:
$others}"

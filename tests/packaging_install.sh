#!/usr/bin/env bash
# `cmake --install` into a fresh prefix lays out the program, its print module, its desktop entry,
# its icons and its AppStream metadata, valid and naming each other by one id.
# usage: packaging_install.sh CMAKE BUILD_DIR VERSION MODULE (the print module's path from bin/)
set -euo pipefail
cmake=$1 build=$2 version=$3 module=$4
. "$(dirname "$0")/packaging_layout.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
check_layout "$prefix" "$version" "$module"
echo "installed tree in order"

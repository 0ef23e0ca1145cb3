#!/usr/bin/env bash
# `cmake --install` into a fresh prefix lays out the program, its desktop entry, its icons and its
# AppStream metadata, valid and naming each other by one id.
# usage: packaging_install.sh CMAKE BUILD_DIR VERSION
set -euo pipefail
cmake=$1 build=$2 version=$3
. "$(dirname "$0")/packaging_layout.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
check_layout "$prefix" "$version"
echo "installed tree in order"

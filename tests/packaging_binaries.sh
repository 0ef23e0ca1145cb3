#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every program the build makes (the program, the tests, the benchmarks, the tools) and the print
# module that the program loads, read with readelf:
#   search-path  no RUNPATH or RPATH entry that is empty, relative or ".": the loader reads those
#                from the current folder, so a stray library there would be loaded;
#   hardening    position-independent (a program a PIE, the module a shared object, neither with
#                text relocations), full RELRO (read-only relocations, bound at start), stack
#                canaries, and, unless "no-fortify" follows (Debug and sanitizer builds, which
#                leave _FORTIFY_SOURCE out), no call left unchecked that it always checks.
# Every fault of every file is listed before the test fails.
# usage: packaging_binaries.sh search-path|hardening BUILD_DIR [fortify|no-fortify]
set -euo pipefail
export LC_ALL=C  # one sort order for comm
mode=$1 build=$2 fortify=${3:-fortify}
fail() { echo "FAIL: $*" >&2; exit 1; }

# ELF executables and modules of the build, not CMake's own probes under CMakeFiles/.
programs=()
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] && programs+=("$file")
done < <(find "$build" -path '*/CMakeFiles' -prune -o -path '*/_CPack_Packages' -prune -o \
              -type f \( -perm -u+x -o -name '*.so' \) -print0)
[ ${#programs[@]} -gt 0 ] || fail "no program found in $build"
printf '%s\n' "${programs[@]}" | grep -qx "$build/app/palvenda" || fail "$build/app/palvenda not found"
printf '%s\n' "${programs[@]}" | grep -q '/libpalvenda_print\.so$' || fail "the print module not found in $build"

# Calls that the C library checks whenever _FORTIFY_SOURCE is on, whatever the compiler knows of
# the buffers (printf becomes __printf_chk): found unchecked, they were compiled without it. Other
# calls (memcpy into a buffer whose size only the run knows) stay unchecked even with it.
always_checked='dprintf fprintf printf vdprintf vfprintf vprintf'
checked_programs=0
faults=()
for program in "${programs[@]}"; do
  name=${program#"$build"/}
  dynamic=$(readelf -d -W "$program")
  case $mode in
    search-path)
      paths=$(sed -nE 's/.*\((RUNPATH|RPATH)\).*\[(.*)\]$/\2/p' <<<"$dynamic")
      [ -n "$paths" ] || continue
      # Each entry of each list: an empty list, and a leading, trailing or doubled colon, stand
      # for an empty entry (the colon appended keeps a trailing empty entry from being dropped).
      while IFS= read -r list; do
        IFS=: read -ra entries <<<"$list:"
        bad=()
        for entry in "${entries[@]}"; do
          # shellcheck disable=SC2016  # $ORIGIN is meant literally: the loader expands it
          case $entry in
            /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
            *) bad+=("'$entry'") ;;
          esac
        done
        [ ${#bad[@]} -eq 0 ] ||
          faults+=("$name: search path [$list] has entries read from the current folder: ${bad[*]}")
      done <<<"$paths"
      ;;
    hardening)
      header=$(readelf -h -l -W "$program")
      if grep -qE '^ +INTERP ' <<<"$header"; then  # a program: the loader starts it
        grep -qE 'Type: +DYN' <<<"$header" && grep -qE 'FLAGS_1\).*\bPIE\b' <<<"$dynamic" ||
          faults+=("$name: not a position-independent executable")
      else  # the module, which a program loads
        grep -qE 'Type: +DYN' <<<"$header" || faults+=("$name: neither a program nor a shared object")
      fi
      ! grep -qE '\(TEXTREL\)|\(FLAGS\).*\bTEXTREL\b' <<<"$dynamic" ||
        faults+=("$name: text relocations: code not built position-independent")
      grep -q 'GNU_RELRO' <<<"$header" || faults+=("$name: no RELRO segment")
      grep -qE '\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b' <<<"$dynamic" ||
        faults+=("$name: relocations not bound at start (no BIND_NOW)")
      symbols=$(readelf --dyn-syms -W "$program" | awk '$7 == "UND" {sub(/@.*/, "", $8); print $8}' | sort -u)
      grep -qx '__stack_chk_fail' <<<"$symbols" || faults+=("$name: no stack protector (__stack_chk_fail)")
      if [ "$fortify" = fortify ]; then
        unchecked=$(comm -12 <(echo "$symbols") <(tr ' ' '\n' <<<"$always_checked") | tr '\n' ' ')
        [ -z "$unchecked" ] || faults+=("$name: calls ${unchecked}unchecked: not built with _FORTIFY_SOURCE")
      fi
      ! grep -qE '^__.+_chk$' <<<"$symbols" || checked_programs=$((checked_programs + 1))
      ;;
    *) fail "unknown check: $mode" ;;
  esac
done

if [ ${#faults[@]} -gt 0 ]; then
  printf '%s\n' "${faults[@]}" >&2
  fail "${#faults[@]} fault(s) in ${#programs[@]} programs and modules"
fi
if [ "$mode" = hardening ]; then
  echo "${#programs[@]} programs and modules hardened ($checked_programs of them make checked calls; $fortify)"
else
  echo "${#programs[@]} programs and modules, none with a search path read from the current folder"
fi

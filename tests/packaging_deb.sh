#!/usr/bin/env bash
# `cpack -G DEB` builds palvenda_<version>: its fields, Depends from the libraries the program and
# its print module link, Recommends, and the same files as an install, all under /usr.
# usage: packaging_deb.sh CPACK BUILD_DIR VERSION MODULE (the print module's path from bin/)
set -euo pipefail
cpack=$1 build=$2 version=$3 module=$4
. "$(dirname "$0")/packaging_layout.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
deb=$(make_deb "$cpack" "$build" "$work/out")

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = palvenda ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = graphics ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[ "$(field Description | wc -l)" -gt 1 ] || fail "no long description"
long_lines=$(field Description | awk 'length > 80')
[ -z "$long_lines" ] || fail "description lines longer than 80 columns: $long_lines"

# Package names only, without version constraints or alternatives' bars. Qt's print support is
# the print module's: the program loads it when the user first prints, and it must be there then.
# The toolkit's translations are a data package: nothing finds them from the libraries.
depends=$(field Depends | tr ',|' '\n' | sed -E 's/\(.*\)//; s/^ +//; s/ +$//' | sort -u)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 liblcms2-2 libc6 libstdc++6 fonts-wine fonts-liberation \
  qt6-translations-l10n; do
  grep -qx "$lib" <<<"$depends" || fail "Depends lacks $lib: $(field Depends)"
done

# xdg-open, through which the toolkit opens the web label's address.
[ "$(field Recommends)" = xdg-utils ] || fail "Recommends is '$(field Recommends)', not xdg-utils"

outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
dpkg-deb -x "$deb" "$work/root"
check_layout "$work/root/usr" "$version" "$module"
echo "$(basename "$deb") in order; Depends: $(field Depends)"

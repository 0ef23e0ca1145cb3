# shellcheck shell=bash
# Checks shared by the install and the .deb tests: what lies under one prefix (bin/, lib/, share/).
# Sourced; defines check_layout ROOT VERSION MODULE, which stops the test at the first fault (MODULE:
# the print module's path from bin/, as the program has it), and make_deb CPACK BUILD_DIR OUT_DIR,
# which builds the .deb into OUT_DIR and prints its path.

id=nl.palvenda.Palvenda

fail() { echo "FAIL: $*" >&2; exit 1; }

# Width and height from a PNG's header, "W H".
png_size() {
  local bytes
  read -ra bytes <<<"$(od -An -tu1 -N24 -w24 "$1")"
  if [ "${#bytes[@]}" -ne 24 ] || [ "${bytes[*]:1:3}" != "80 78 71" ]; then
    fail "$1 is not a PNG file"
  fi
  echo $(( (bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19] )) \
       $(( (bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23] ))
}

make_deb() {
  local cpack=$1 build=$2 out=$3 debs
  "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out.log" 2>&1 ||
    { cat "$out.log" >&2; fail "cpack -G DEB failed"; }
  debs=("$out"/*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then fail "expected one .deb, found: ${debs[*]}"; fi
  echo "${debs[0]}"
}

# The value of KEY in the [Desktop Entry] group.
desktop_value() {
  sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$2=//p}" "$1" | head -n 1
}

# The libraries that an ELF file names as NEEDED, one a line.
needed() {
  readelf -d -W "$1" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]$/\1/p'
}

# FILE NAME: fails unless the ELF file is without a library search path (RUNPATH or RPATH).
no_search_path() {
  local search_path
  search_path=$(readelf -d "$1" | grep -E '\((RUNPATH|RPATH)\)' || true)
  [ -z "$search_path" ] || fail "$2 has a library search path: $search_path"
}

check_layout() {
  local root=$1 version=$2 module_path=$3
  local desktop=$root/share/applications/$id.desktop
  local metainfo=$root/share/metainfo/$id.metainfo.xml
  local hicolor=$root/share/icons/hicolor

  [ -x "$root/bin/palvenda" ] || fail "bin/palvenda is missing or not executable"
  # It links the system's libraries only, so it needs no search path of its own (a $ORIGIN would
  # let a library beside it stand in for the system's).
  no_search_path "$root/bin/palvenda" bin/palvenda

  # The print module, where the program looks for it: its own folder and the path from there that
  # it was built with. Qt's print support is the module's, loaded when the user first prints; the
  # program does not link it. No search path in the module either.
  local module=$root/bin/$module_path
  [ -f "$module" ] || fail "the print module is not at bin/$module_path"
  grep -qE 'Type: +DYN' <<<"$(readelf -h "$module")" || fail "bin/$module_path is not a shared object"
  no_search_path "$module" "the print module"
  grep -q '^libQt6PrintSupport\.so' <<<"$(needed "$module")" || fail "the print module does not link Qt's print support"
  ! grep -q '^libQt6PrintSupport\.so' <<<"$(needed "$root/bin/palvenda")" ||
    fail "bin/palvenda links Qt's print support, which only the print module should"

  local doc=$root/share/doc/palvenda
  [ -f "$root/share/man/man1/palvenda.1.gz" ] || fail "share/man/man1/palvenda.1.gz is missing"
  gzip -dc "$root/share/man/man1/palvenda.1.gz" | grep -q '^\.TH PALVENDA 1 .*"Palvenda '"$version"'"' ||
    fail "the manual page is not palvenda(1) of version $version"
  [ -f "$doc/copyright" ] || fail "share/doc/palvenda/copyright is missing"
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
    fail "the copyright file is not machine-readable (DEP-5)"
  grep -q '^License: GPL-3+$' "$doc/copyright" || fail "the copyright file does not grant GPL-3+"
  [ -f "$doc/changelog.gz" ] || fail "share/doc/palvenda/changelog.gz is missing"
  gzip -dc "$doc/changelog.gz" | head -n 1 | grep -q "^palvenda ($version) " ||
    fail "the changelog's latest entry is not for $version"

  [ -f "$desktop" ] || fail "share/applications/$id.desktop is missing"
  desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
  [ "$(desktop_value "$desktop" Name)" = Palvenda ] || fail "Name is not Palvenda"
  [ "$(desktop_value "$desktop" Exec)" = palvenda ] || fail "Exec is not palvenda"
  [ "$(desktop_value "$desktop" Icon)" = "$id" ] || fail "Icon is not $id"
  [ "$(desktop_value "$desktop" Type)" = Application ] || fail "Type is not Application"
  case ";$(desktop_value "$desktop" Categories)" in *";Graphics;"*) ;; *) fail "Categories lack Graphics" ;; esac
  [ -n "$(desktop_value "$desktop" Comment)" ] || fail "no English comment"
  [ -n "$(desktop_value "$desktop" 'Comment\[nl\]')" ] || fail "no Dutch comment"

  # The icon the entry names, as a desktop looks it up: 32x32 and scalable at least.
  [ -f "$hicolor/32x32/apps/$id.png" ] || fail "no 32x32 icon"
  [ -f "$hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
  grep -q '<svg' "$hicolor/scalable/apps/$id.svg" || fail "the scalable icon is not SVG"
  local png size
  for png in "$hicolor"/*x*/apps/*; do
    size=${png#"$hicolor"/}
    size=${size%%/*}
    [ "$(basename "$png")" = "$id.png" ] || fail "unexpected icon $png"
    [ "$(png_size "$png")" = "${size%x*} ${size#*x}" ] || fail "$png is $(png_size "$png"), not $size"
  done

  [ -f "$metainfo" ] || fail "share/metainfo/$id.metainfo.xml is missing"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses $metainfo"
  grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $id.desktop"
  grep -Eq "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" "$metainfo" ||
    fail "no dated release $version in the metadata"
  grep -q '<summary xml:lang="nl">' "$metainfo" || fail "no Dutch summary"
  # Software centres want these; the validator does not insist on them.
  local element
  for element in '<metadata_license>CC0-1.0</metadata_license>' '<project_license>GPL-3.0-or-later</project_license>' \
                 '<content_rating type="oars-1\.[0-9]"' '<p xml:lang="nl">' '<screenshot type="default">'; do
    grep -Eq "$element" "$metainfo" || fail "the metadata lacks $element"
  done
}

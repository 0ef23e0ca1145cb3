#!/usr/bin/env bash
# Set up, build, run and test Palvenda on Debian 12 / Ubuntu 24.04 or later.
#   ./dev.sh run     install what is missing, build, start the program
#   ./dev.sh test    install what is missing, build, run every test headless
#   ./dev.sh bench   install what is missing, build, run the benchmarks
#   ./dev.sh format  format the sources with clang-format; format-check only reports
# Set BUILD_DIR or CMAKE_ARGS to build elsewhere or differently.
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR=${BUILD_DIR:-build}
CMAKE_ARGS=${CMAKE_ARGS:-}

# Why each package is there: see "Dependencies" in README.md.
PACKAGES=(
  cmake ninja-build g++                 # build
  qt6-base-dev                          # Qt 6 Widgets, with its xcb and offscreen platforms
  fonts-liberation fonts-dejavu-core    # Times New Roman-compatible serif, a sans where Tahoma is missing
  fonts-wine                            # a Tahoma: the widths the self-sizing captions of the layout assume
  libgtest-dev                          # unit tests
  libbenchmark-dev                      # benchmarks
  libxcb1-dev                           # the start-up benchmark watches the X server for the windows' maps
  xvfb xauth xdotool x11-utils          # the end-to-end test drives the real program on a virtual X display
  x11-xkb-utils                         # setxkbmap: the main-colour keys tested under Belgian, French and German layouts
  desktop-file-utils appstream          # the install test validates the desktop entry and the AppStream metadata
  dpkg-dev                              # cpack's .deb: dpkg-shlibdeps finds the Depends, dpkg-deb unpacks it in the test
  qt6-svg-dev                           # Qt's SVG module: the icon's PNGs are rendered from its SVG at build time; a test re-renders it
  lintian                               # a test runs Debian's package checker on the .deb
  poppler-utils                         # the card test renders the saved PDF back to pixels and reads its text and fonts
  liblcms2-dev                          # LittleCMS 2: CIELAB and CIEDE2000, the pencils nearest a colour
  dbus at-spi2-core python3-pyatspi     # the accessibility tests read the window's tree and change events on the at-spi2 bus
  orca speech-dispatcher                # a test runs Orca headless and reads what it speaks of the window's changes
  clang-format                          # one format for the sources, checked in CI
  qt6-translations-l10n                 # the toolkit's Dutch texts (qtbase_nl.qm) for its own dialogs and menus
  qt6-image-formats-plugins             # the toolkit's WebP and TIFF readers, for reference pictures in those formats
  x11-xserver-utils openbox             # a test splits the virtual screen into two monitors (xrandr) and frames the window (openbox)
)

install_missing() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  # shellcheck disable=SC2086
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $CMAKE_ARGS
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}

case "${1:-}" in
  run)
    install_missing
    build
    exec "$BUILD_DIR/app/palvenda"
    ;;
  test)
    install_missing
    build
    ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"
    ;;
  bench)
    install_missing
    build
    "$BUILD_DIR/bench/gradient_bench"
    ;;
  format|format-check)
    install_missing
    mode=(-i)
    [ "$1" = format-check ] && mode=(--dry-run -Werror)
    find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format "${mode[@]}"
    ;;
  *)
    echo "usage: $0 run|test|bench|format|format-check" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Runs a command with the desktop's accessibility bus (at-spi2) up and the toolkit's bridge to it
# switched on, as on a desktop where a screen reader runs. Start it under dbus-run-session, and
# under xvfb-run for a display.
# usage: atspi_session.sh PATH/TO/at-spi-bus-launcher COMMAND [ARGUMENT...]
set -euo pipefail
launcher=$1
shift

"$launcher" --launch-immediately &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true' EXIT

# The toolkit connects only once the bus is registered on the session bus.
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.1
done

# Always on: no screen reader is there to ask for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb PALVENDA_ACCESSIBILITY_BUS=1
"$@"

#!/usr/bin/env bash
# The manual page's KEYS section names every key of the README's key table ("Toetsen / Keys").
# usage: man_page_keys.sh README.md palvenda.1
set -euo pipefail
readme=$1
page=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

# The table's first column, split into single keys: "F8, F7" and "Ctrl+1 … Ctrl+6" name two each.
keys=$(awk '/^## Toetsen \/ Keys/ {on = 1; next} /^## / {on = 0} on && /^\| / && !/^\| key \|/ {print}' "$readme" |
  cut -d'|' -f2 | sed -e 's/ … /\n/g' -e 's/, /\n/g' | sed -e 's/^ *//' -e 's/ *$//' -e 's/ key$//' | grep -v '^-*$')
[ "$(printf '%s\n' "$keys" | wc -l)" -ge 10 ] || fail "the README's key table was not found: $keys"

# The section's entry lines (.B / .BR), their quoted joiners dropped.
section=$(awk '/^\.SH KEYS/ {on = 1; next} /^\.SH / {on = 0} on && /^\.BR? / {print}' "$page" |
  sed -e 's/^\.BR\? //' -e 's/"[^"]*"/\n/g' -e 's/ *$//')
while IFS= read -r key; do
  printf '%s\n' "$section" | tr -s ' ' '\n' | grep -qxF -- "$key" || fail "the manual page's KEYS section lacks $key"
done <<<"$keys"
echo "$(printf '%s\n' "$keys" | wc -l) keys of the README in the manual page"

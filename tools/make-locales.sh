#!/usr/bin/env bash
# Generates the locales named on the command line (such as fi_FI.UTF-8) that the system
# does not have yet, with localedef from Debian's locales package; the tests play the game
# under them.
set -euo pipefail
missing=()
for name in "$@"; do
  # locale -a writes fi_FI.utf8 for fi_FI.UTF-8.
  short=$(printf '%s' "$name" | sed 's/\.UTF-8$/.utf8/')
  locale -a 2>/dev/null | grep -qxF "$short" || missing+=("$name")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "These locales are missing and I am not root: ${missing[*]}" >&2
  exit 1
fi
for name in "${missing[@]}"; do
  echo "Generating the locale $name"
  "${sudo[@]}" localedef -i "${name%%.*}" -f UTF-8 "$name"
done

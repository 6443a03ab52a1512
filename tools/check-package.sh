#!/usr/bin/env bash
# Checks the Debian package that `make package` builds: every file at its place in the
# listing, dependencies computed from the binary, the tree unpacked into an empty folder
# complete and playable from there (tools/installed_tree.sh), and lintian without an
# error or a warning.
set -euo pipefail
source "$(dirname "$0")/installed_tree.sh"

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: check-package.sh PACKAGE.deb" >&2
  exit 2
fi
deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

listing=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for f in "${INSTALLED_FILES[@]}"; do
  grep -qxF "./usr/$f" <<<"$listing" || {
    echo "not in the package: /usr/$f" >&2
    status=1
  }
done

depends=$(dpkg-deb -f "$deb" Depends)
for lib in 'libc6' 'libncursesw[0-9]+' 'libchafa[0-9]+'; do
  grep -Eq "(^|, )$lib( |,|$)" <<<"$depends" || {
    echo "the package does not depend on $lib: $depends" >&2
    status=1
  }
done

dpkg-deb -x "$deb" "$work/anywhere"
check_installed_tree "$work/anywhere/usr" || status=1

lintian --fail-on error,warning "$deb" || status=1

((status == 0)) && echo "package ok: $deb"
exit "$status"

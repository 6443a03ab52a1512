#!/usr/bin/env bash
# The plain transcript holds every line the game printed, in order: lines that stood on the
# same rows before are written again, a clear is a line with a form feed alone, and a
# transcript that cannot be written stops the game with a message and a failure status.
source "$(dirname "$0")/lib.sh" "$1"
cd "$WORK"

"$RAVOLIIGA_RETURNS_GAME" 1 answers >/dev/null
"$BIN" --seed 1 <answers >out 2>err
[ -s out ] || fail "no transcript"

# The lines under a heading: the non-empty ones after it, up to the next empty line.
block_after() { # HEADING FROM-LINE
  awk -v h="$1" -v from="$2" 'NR > from && $0 == h && !found { found = 1; next }
    found && $0 != "" { print; got = 1; next }
    found && got { exit }' out
}
pairs=$(block_after "JA SEMIFINAALEISSA KOHTAAVAT:" 0)
[ "$(printf '%s\n' "$pairs" | grep -c ' - ')" = 4 ] || fail "semi-final pairs: '$pairs'"
at=$(grep -n -m1 -x "JA SEMIFINAALEISSA KOHTAAVAT:" out | cut -d: -f1)
fixtures=$(block_after "JA  1 . OTTELUT OVAT:" "$at")
[ "$fixtures" = "$pairs" ] || fail "the first semi-final day lists '$fixtures', not '$pairs'"

# The main menu is drawn anew for each of its questions and is written each time.
menus=$(grep -c "^1\. Liigan sarjataulukko" out)
questions=$(grep -c "^TEE VALINTASI, MANAGERI\.\.\. " out)
((questions > 10)) || fail "only $questions menu questions"
[ "$menus" = "$questions" ] || fail "$questions menu questions, the menu written $menus times"

# Each answer follows its prompt, on the same line.
printf 'Matti\nAreena\n' | "$BIN" --seed 1 >out2 2>/dev/null
grep -q -x "Kirjoita nimesi, manageri\.\.\.Matti" out2 || fail "the name is not echoed after its prompt"
grep -q -x "? Areena" out2 || fail "the arena is not echoed after its prompt"
# A clear is one line holding only a form feed, never two in a row.
LC_ALL=C grep -q $'\f' out2 || fail "no clear marker"
if LC_ALL=C grep $'\f' out2 | LC_ALL=C grep -qv $'^\f$'; then fail "a clear marker shares its line"; fi
if LC_ALL=C grep -Pzq '\f\n\f\n' out2; then fail "two clear markers in a row"; fi

# Write errors: a full disk and a closed standard output.
for target in /dev/full closed; do
  if [ "$target" = closed ]; then
    yes '' | head -n 30000 | "$BIN" --seed 1 >&- 2>err
  else
    yes '' | head -n 30000 | "$BIN" --seed 1 >"$target" 2>err
  fi
  status=$?
  [ "$status" != 0 ] || fail "$target: exit status 0"
  grep -q "write error" err || fail "$target: standard error says '$(cat err)'"
done
echo "ok"

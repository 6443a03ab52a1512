#!/usr/bin/env bash
# What a player reads before playing: --help within 80 columns, and the manual page's piped
# example a game that ends.
source "$(dirname "$0")/lib.sh" "$1"
cd "$WORK"
MAN="$(dirname "$0")/../../doc/ravoliiga.6.in"

"$BIN" --help >help || fail "--help: status $?"
wide=$(awk 'length > 80' help)
[ -z "$wide" ] || fail "--help runs past 80 columns: $wide"
for option in --seed --save --no-save --hall-of-fame --version; do
  grep -q -- " $option" help || fail "--help does not tell of $option"
done

# The example as the manual page prints it, run with cat in the place of less.
example=$(sed -n '/^Watch a game as a transcript/,/^\.EE/p' "$MAN" | sed -n '/^\.EX/,/^\.EE/p' |
  sed '1d;$d' | sed 's/\\-/-/g; s/\\e/\\/g; s/ravoliiga /"$BIN" /; s/| less$/| cat/')
[ -n "$example" ] || fail "no piped example in the manual page"
BIN="$BIN" timeout 60 bash -c "$example" >transcript 2>err
status=$?
[ "$status" != 124 ] || fail "the manual page's example did not end: $example"
grep -q 'TEE VALINTASI' transcript || fail "the example never came to the menu"
grep -q 'end of input' err || fail "the example ended otherwise: $(cat err)"

# A save that never could be written is told so at the end, with no word of an earlier one.
printf 'Matti\nHalli\n3\n0\n0\n0\n0\n0\n0\n1\n0\n3\n\n99\n' |
  "$BIN" --seed 1 --save "$WORK/missing/game.json" >out 2>err
grep -q 'the last save failed, no save of this game was written: ' err || fail "the end says: $(cat err)"
grep -q 'earlier' err && fail "the end tells of an earlier save: $(cat err)"
grep -q '^TALLENNUS EPÄONNISTUI: kansiota ei ole\. Peli jatkuu\.$' out ||
  fail "the menu does not tell of the failed save in Finnish"

# The help at a menu leaves the game and its save as an answer the menu does not know leaves
# them: a piped game (whose save replays the answers between the menus it copies) with the
# help opened at two menus saves the same file as the game with "xyz" at those menus.
START=$'Matti\nHalli\n3\n0\n0\n0\n0\n0\n0\n1\n0\n3\n\n'
HELP=$'?\n\n\n\n\n\nxyz\n'
{ printf '%sxyz\n' "$START"; yes '' | head -n 6; printf 'xyz\n99\n'; } |
  "$BIN" --seed 1 --save plain.json >plain.out 2>err || fail "without help: $(cat err)"
{ printf '%s%s' "$START" "$HELP"; yes '' | head -n 6; printf 'OHJE\nx\n0\nxyz\n99\n'; } |
  "$BIN" --seed 1 --save helped.json >helped.out 2>err || fail "with help: $(cat err)"
cmp -s plain.json helped.json || fail "the help changed the save: $(diff plain.json helped.json | head)"
[ "$(grep -c 'RAVOLIIGA.26 - OHJEET: ' helped.out)" = 7 ] ||
  fail "not the five pages, then two: $(grep 'OHJEET' helped.out)"
# The hint under the menu is the terminal's: a plain transcript stays the menu's own, and the
# help is still there for the asking.
grep -q 'TEE VALINTASI' helped.out || fail "the piped game never came to the menu"
grep -q '^Ohjeet: ' plain.out helped.out && fail "the plain transcript holds the help's hint"

echo "comfort_test: ok"

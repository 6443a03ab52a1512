#!/usr/bin/env bash
# The hall of fame with the built game: a whole game with --save is entered and its place
# shown after the end; --hall-of-fame prints it within 80 columns; a game without a save
# keeps no record; a damaged file is named, kept aside and never overwritten.
source "$(dirname "$0")/lib.sh" "$1"
cd "$WORK"
FAME="$XDG_DATA_HOME/ravoliiga/hall-of-fame.json"

"$RAVOLIIGA_RETURNS_GAME" 1 answers >/dev/null

# Without a save file nothing is kept, and the transcript ends as the game does.
"$BIN" --seed 1 --no-save <answers >plain 2>err || fail "--no-save game: $(cat err)"
grep -q 'KUNNIAGALLERIA' plain && fail "a game without a save shows the hall of fame"
[ ! -e "$FAME" ] || fail "a game without a save made $FAME"
"$BIN" --hall-of-fame >table || fail "--hall-of-fame without a file: status $?"
grep -q 'tyhjä' table || fail "an empty hall of fame is not told: $(cat table)"

# With --save the game's end is entered; its place follows the final statistics.
"$BIN" --seed 1 --save game.json <answers >saved 2>err || fail "--save game: $(cat err)"
[ -s "$FAME" ] || fail "no hall of fame after a whole game"
after=$(sed -n '/RETURNilla LOPETAT PELIN/,$p' saved)
grep -q '^KUNNIAGALLERIA$' <<<"$after" || fail "no hall of fame after the final statistics"
grep -q '^Olet kunniagallerian kärjessä!$' <<<"$after" || fail "the place is not told: $after"
"$BIN" --hall-of-fame >table || fail "--hall-of-fame: status $?"
[ "$(grep -c '^ *1\. A\. Nonyymi ' table)" = 1 ] || fail "the game is not first: $(cat table)"
wide=$(awk 'length > 80' table)
[ -z "$wide" ] || fail "the table runs past 80 columns: $wide"
# In English the same table, its title and headings English, as narrow.
"$BIN" --lang en --hall-of-fame >table-en || fail "--lang en --hall-of-fame: status $?"
grep -q "^RAVOLIIGA'26 - HALL OF FAME$" table-en || fail "the table is not in English: $(cat table-en)"
grep -q '^Rank  Manager  .* Games  *Wins  *Ties  *Loss$' table-en || fail "the headings: $(cat table-en)"
[ "$(grep -c '^ *1\. A\. Nonyymi ' table-en)" = 1 ] || fail "the English table: $(cat table-en)"
wide=$(awk 'length > 80' table-en)
[ -z "$wide" ] || fail "the English table runs past 80 columns: $wide"
# The same game shown again from its finished save: still one entry.
printf '\n' | "$BIN" --save game.json >again 2>err || fail "the finished game again: $(cat err)"
grep -q '^Olet kunniagallerian kärjessä!$' again || fail "the finished game again: no place"
[ "$(grep -c '"id"' "$FAME")" = 1 ] || fail "the same game entered twice"

# A damaged file: named by --hall-of-fame and left alone; at the next end kept aside.
printf '{"game": "ravoliiga-hall-of-fame", "format_version": 1, "entries": [{"id": 5}]}\n' >"$FAME"
cp "$FAME" damaged
"$BIN" --hall-of-fame >table 2>err && fail "a damaged hall of fame was listed"
grep -qF "$FAME: entries[0].id is not a text" err || fail "the message: $(cat err)"
cmp -s "$FAME" damaged || fail "--hall-of-fame changed the damaged file"
printf '\n' | "$BIN" --save game.json >again 2>err || fail "the game after the damage: $(cat err)"
aside=$(ls "$XDG_DATA_HOME/ravoliiga" | grep '^hall-of-fame-20.*\.json$')
[ -n "$aside" ] && cmp -s "$XDG_DATA_HOME/ravoliiga/$aside" damaged ||
  fail "the damaged file was not kept aside: $(ls "$XDG_DATA_HOME/ravoliiga")"
for out in again err; do
  grep -q "Kunniagalleria oli vioittunut: entries\[0\]\.id is not a text$" $out &&
    grep -q "Vanha tiedosto on tallessa: $aside$" $out || fail "$out does not tell of it: $(cat $out)"
done
"$BIN" --hall-of-fame >table || fail "the new hall of fame: status $?"
[ "$(grep -c '^ *[0-9]*\. ' table)" = 1 ] || fail "the new file does not hold the one game"

echo "hall_of_fame_test: ok"

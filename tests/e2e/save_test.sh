#!/usr/bin/env bash
# --save FILE with the built game: bad files refused before anything is shown, "99" and a
# closed terminal resumed at the last menu, a finished game kept finished.
source "$(dirname "$0")/lib.sh" "$1"
cd "$WORK"

"$BIN" --help | grep -q -- '--save FILE' || fail "--help does not tell of --save"
"$BIN" --save </dev/null >out 2>err
[ "$?" = 2 ] || fail "--save without a file: not a usage error"

START=$'Matti\nHalli\n3\n0\n0\n0\n0\n0\n0\n1\n0\n3\n'
# (the last answer is the summer's training strategy: steady training)
returns() { yes '' | head -n "$1"; }

# A few match days, then "99": the save of that menu stays, and the game resumes there.
# (seed 1 asks no random event's question in the first days: a pipe cannot answer one)
{ printf '%s' "$START"; returns 13; echo 99; } | "$BIN" --seed 1 --save game.json >first 2>err
[ "$?" = 0 ] || fail "99 with --save: exit status $?: $(cat err)"
[ -s game.json ] || fail "no save after 99"
returns 0 | "$BIN" --save game.json >resumed 2>err
[ "$?" = 1 ] || fail "the resumed game did not wait for an answer"
grep -q 'end of input' err || fail "resumed: $(cat err)"
# The plain transcript writes the rows that changed: the last of each is the menu's.
for label in 'Tämänhetkinen kausi' 'Rahatilanteesi' 'Joukkueen voima' 'Joukkueen moraali'; do
  was=$(grep "^$label" first | tail -n 1)
  now=$(grep "^$label" resumed)
  [ -n "$was" ] && [ "$was" = "$now" ] || fail "resumed after 99: '$now', not '$was'"
done
[ "$(grep -c 'TEE VALINTASI' resumed)" = 1 ] || fail "the resumed game did not stop at its menu"

# No save of the game could be written (its folder went away before the first menu): "99"
# ends with status 1 and says so, and so does the end of a game whose last save failed.
mkdir gone
{ sleep 1; rm -rf gone; printf "%s" "$START"; returns 1; echo 99; } |
  "$BIN" --seed 1 --save gone/game.json >out 2>err
status=$?
[ "$status" = 1 ] || fail "no save written: exit status $status"
grep -q 'no save of this game was written: .*gone/' err || fail "no save written: $(cat err)"

# Answers in a burst, then a signal as soon as the last menu is shown: the file holds that
# menu (the writer's rest is cut short on the way out, within a second), and the status
# names the signal. A fresh game signalled at its first menu has that menu in the file.
burst() {  # burst SIGNAL STATUS CODES: CODES times the code that adds a million
  rm -f burst.json feed
  mkfifo feed
  "$BIN" --seed 1 --save burst.json <feed >out 2>err &
  local pid=$!
  exec 3>feed
  { printf '%s' "$START"; returns 1; yes pelti | head -n "$3"; } >&3
  local deadline=$((SECONDS + 10))
  until [ "$(grep -c '^Rahatilanteesi' out)" -ge $(($3 + 1)) ]; do
    ((SECONDS < deadline)) || fail "$1 after $3 codes: the menus did not come"
    sleep 0.005
  done
  local started=$(date +%s%N)
  kill -s "$1" "$pid"
  wait "$pid"
  local status=$?
  local took=$((($(date +%s%N) - started) / 1000000))
  exec 3>&-
  [ "$status" = "$2" ] || fail "$1 after $3 codes: exit status $status: $(cat err)"
  ((took < 1500)) || fail "$1 after $3 codes: the game took $took ms to end"
  grep -q "\"money\": $(($3 * 1000000))," burst.json ||
    fail "$1 after $3 codes: the save holds $(grep -o '"money": [0-9-]*' burst.json)"
}
burst TERM 143 9
burst HUP 129 9
burst TERM 143 0

# A second game on the same file is refused, naming the file and the first game's process;
# once the first has ended, the file is free again.
rm -f two.json feed
mkfifo feed
"$BIN" --seed 1 --save two.json <feed >out 2>err &
first=$!
exec 3>feed
{ printf '%s' "$START"; returns 1; } >&3
deadline=$((SECONDS + 10))
until grep -q '^Rahatilanteesi' out; do
  ((SECONDS < deadline)) || fail "the first game on two.json did not come to its menu"
  sleep 0.01
done
returns 1 | "$BIN" --seed 2 --save two.json >out2 2>err2
status=$?
[ "$status" = 1 ] || fail "a second game on one file: exit status $status"
grep -qF "two.json: another game is being played in this file (process $first;" err2 ||
  fail "a second game on one file: $(cat err2)"
[ ! -s out2 ] || fail "the second game started"
echo 99 >&3
exec 3>&-
wait "$first" || fail "the first game on two.json: exit status $?: $(cat err)"
[ ! -e .two.json.lock ] || fail "the lock stays after the game"
echo 99 | "$BIN" --save two.json >out2 2>err2 || fail "two.json after the first game: $(cat err2)"

# Bad files: refused with the file's name and what is wrong, status 1, nothing shown, the
# file as it was.
cp game.json good.json
bad() {  # bad NAME MESSAGE: game.json holds the bad file
  cp game.json before
  "$BIN" --save game.json </dev/null >out 2>err
  status=$?
  [ "$status" = 1 ] || fail "$1: exit status $status"
  [ ! -s out ] || fail "$1: the game started"
  grep -qF "game.json: " err || fail "$1: the file is not named: $(cat err)"
  grep -qF -- "$2" err || fail "$1: the message is $(cat err)"
  cmp -s game.json before || fail "$1: the file was changed"
}
: >game.json
bad "empty" "the file is empty"
head -c 2000 good.json >game.json
bad "truncated" "is not a complete JSON document"
printf 'Matti\n3\n' >game.json
bad "not JSON" "is not a complete JSON document"
sed 's/"format_version": 1/"format_version": 2/' good.json >game.json
bad "another version" "is of format version 2"
sed 's/"own_slot": 1,/"own_slot": 13,/' good.json >game.json
bad "slot 13" "state.own_slot is 13, outside 1..12"
sed 's/"season": 1,/"season": -4,/' good.json >game.json
bad "negative seasons" "state.season is -4, outside 1..101"
sed "s/\"Matti\"/\"$(printf 'M%.0s' $(seq 1100))\"/" good.json >game.json
bad "overlong text" "state.manager_name is 1100 bytes long"
chmod 000 game.json
if ! cat game.json >/dev/null 2>&1; then  # root reads it anyway
  bad "unreadable" "cannot be read"
fi
chmod 600 game.json
cp good.json game.json

# A whole game with the save: marked finished; resuming it shows the end again and ends.
# The answers of a cautious player on RETURNs, as the same seeded game in memory gave them.
"$RAVOLIIGA_RETURNS_GAME" 3 answers >/dev/null
"$BIN" --seed 3 --save full.json <answers >out 2>err
[ "$?" = 0 ] || fail "the 100 seasons with --save: $(cat err)"
grep -q '"finished": true' full.json || fail "the save of the finished game is not marked"
grep -q 'TALLENNUS' out && fail "a save failed during the game"
[ ! -s err ] || fail "the game with --save said: $(cat err)"
cp full.json before
returns 3 | "$BIN" --save full.json >out 2>err
[ "$?" = 0 ] || fail "a finished save resumed: exit status $?: $(cat err)"
grep -q 'PELISI ON OHI!' out || fail "no final statistics"
grep -q 'TEE VALINTASI' out && fail "a finished save shows the menu"
cmp -s full.json before || fail "resuming a finished save changed it"

# A real terminal closed in the middle of a game: the game gets SIGHUP; started again with
# the same file, it shows the menu where it was.
answer() {
  "${TM[@]}" send-keys -t S -l "$1"
  "${TM[@]}" send-keys -t S Enter
}
wait_title() {
  local deadline=$((SECONDS + 15))
  while ((SECONDS < deadline)); do
    (($(picture_rows) >= 20)) && return 0
    sleep 0.05
  done
  fail "no title picture"
}
rm -f term.json
start_pane tmux-256color "$(wrapped "'$BIN' --save term.json")"
wait_title
"${TM[@]}" send-keys -t S x
wait_for 'Kirjoita nimesi, manageri\.\.\.'
answer 'Pertti'
wait_for 'Anna nimi jäähallillesi!'
answer 'Jäähelvetti'
wait_for 'Valitse vaikeustaso'
answer '2'
wait_for 'Haluatko JOKERIVIHAN päälle\?'
for _ in 1 2 3 4 5 6 7 8; do
  answer ''
  sleep 0.1
done
wait_for 'Valintasi on\.\.\.'
answer '3'
wait_for 'Panoksesi'
answer ''
for day in 1 2 3; do
  wait_for 'TEE VALINTASI, MANAGERI\.\.\.'
  answer ''
  wait_for 'OTTELUT 1\. DIVISIOONASSA OVAT:'
  until screen_text | grep -q 'TEE VALINTASI, MANAGERI\.\.\.'; do
    answer "$(event_answer)"  # RETURN, or no to a random event's offer
    sleep 0.3
  done
done
wait_for 'TEE VALINTASI, MANAGERI\.\.\.'
# Four answers at once (a hidden code that adds a million): the last menus come while the
# save's writer writes or rests, so they are not copied, and the game plays them again into
# the save before it waits for the next answer. The resumed game must show all the money.
sleep 0.3
money_before=$(screen_text | grep -o 'Rahatilanteesi\.*[ -][0-9]*')
pelti=(send-keys -t S -l pelti \; send-keys -t S Enter)
"${TM[@]}" "${pelti[@]}" \; "${pelti[@]}" \; "${pelti[@]}" \; "${pelti[@]}"
deadline=$((SECONDS + 10))
until [ "$(screen_text | grep -o 'Rahatilanteesi\.*[ -][0-9]*')" != "$money_before" ] &&
  screen_text | grep -q 'TEE VALINTASI, MANAGERI\.\.\.'; do
  ((SECONDS < deadline)) || fail "no menu after the four codes"
  sleep 0.05
done
sleep 0.3
before_hup=$(screen_text)
grep -q "Rahatilanteesi\.*[ -]$(( ${money_before##*[. ]} + 4000000 ))" <<<"$before_hup" ||
  fail "the four codes did not add 4000000 to $money_before"
pid=$(game_pid) || exit 1
kill -HUP "$pid"
wait_for WRAPPER-DONE
[ "$(cat "$WORK/status")" = 129 ] || fail "SIGHUP: exit status $(cat "$WORK/status")"
start_pane tmux-256color "$(wrapped "'$BIN' --save term.json")"
wait_for 'TEE VALINTASI, MANAGERI\.\.\.'
sleep 0.3
after=$(screen_text)
[ "$after" = "$before_hup" ] || {
  diff <(echo "$before_hup") <(echo "$after") >&2
  fail "the resumed game is not at the menu where the terminal was closed"
}
grep -q 'Tämänhetkinen kausi... 1' <<<"$after" || fail "not the first season"
answer '99'
wait_title
"${TM[@]}" send-keys -t S x
wait_for WRAPPER-DONE
[ "$(cat "$WORK/status")" = 0 ] || fail "99 after the resume: exit status $(cat "$WORK/status")"

# Ctrl-C at the menu at once after three codes typed together: the file holds that menu, and
# the terminal is given back as it was, with the status of SIGINT.
start_pane tmux-256color "$(wrapped "'$BIN' --save term.json")"
wait_for 'TEE VALINTASI, MANAGERI\.\.\.'
sleep 0.3
money_before=$(screen_text | grep -o 'Rahatilanteesi\.*[ -][0-9]*')
money_before=${money_before##*[. ]}
"${TM[@]}" "${pelti[@]}" \; "${pelti[@]}" \; "${pelti[@]}"
deadline=$((SECONDS + 10))
until screen_text | grep -Eq "Rahatilanteesi\.*[ -]$((money_before + 3000000))( |\$)"; do
  ((SECONDS < deadline)) || fail "no menu after the three codes"
  sleep 0.01
done
"${TM[@]}" send-keys -t S C-c
wait_for WRAPPER-DONE
[ "$(cat "$WORK/status")" = 130 ] || fail "Ctrl-C with --save: exit status $(cat "$WORK/status")"
cmp -s "$WORK/before" "$WORK/after" || fail "Ctrl-C with --save: the terminal modes changed"
read -r alt cursor < <("${TM[@]}" display -p -t S '#{alternate_on} #{cursor_flag}')
[ "$alt" = 0 ] && [ "$cursor" = 1 ] || fail "Ctrl-C with --save: alternate screen $alt, cursor $cursor"
grep -q "\"money\": $((money_before + 3000000))," term.json ||
  fail "Ctrl-C after three codes: the save holds $(grep -o '"money": [0-9-]*' term.json), not $((money_before + 3000000))"
echo "ok"

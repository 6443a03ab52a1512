#!/usr/bin/env bash
# A new player in a real 80 x 25 terminal: the title picture, the credits and questions,
# the menu in its colours, one match day, then "99": the end picture, and after a key the
# program ends with status 0 and the terminal as it was.
source "$(dirname "$0")/lib.sh" "$1"

wait_picture() {
  local deadline=$((SECONDS + 15))
  while ((SECONDS < deadline)); do
    (($(picture_rows) >= 20)) && return 0
    sleep 0.05
  done
  fail "no picture: $1"
}

# answer TEXT: types TEXT and RETURN once the screen shows the next prompt's cursor.
answer() {
  "${TM[@]}" send-keys -t S -l "$1"
  "${TM[@]}" send-keys -t S Enter
}

start_pane tmux-256color "$(wrapped "'$BIN' --seed 26")"
wait_picture "title"
"${TM[@]}" send-keys -t S x
wait_for 'Kirjoita nimesi, manageri\.\.\.'
answer 'Vovor Zivezevor'
wait_for "Anna nimi jäähallillesi! \(Return = 'Ravo Arena'\)"
answer ''
wait_for 'Valitse vaikeustaso \(RETURN on 3\):'
answer ''
wait_for 'Haluatko JOKERIVIHAN päälle\?'
for _ in 1 2 3 4 5 6 7 8; do
  answer ''
  sleep 0.1
done
# The summer screen: a strategy, then no champion bet.
wait_for '^Valintasi on\.\.\.'
answer '3'
wait_for 'Panoksesi \(miljoona maksimi, return: en osallistu\)'
answer ''
wait_for 'TEE VALINTASI, MANAGERI\.\.\.'

menu=$(screen_text)
grep -q "^RAVOLIIGA'26 v0.99B" <<<"$menu" || fail "no title line"
grep -q '^Rahatilanteesi........ 9.9E+07' <<<"$menu" || fail "the name's money is not shown as 9.9E+07"
grep -q 'RETURN: Pelipäivä' <<<"$menu" || fail "no match-day line"
# Colour 14 (yellow, #FFFF55) for the title, 12 (light red, #FF5555) for the values, 15
# (white) for RETURN: on a 256-colour terminal the cube's entries 227, 203 and 231.
colours=$(screen_escapes)
sgr=$'(\e\\[[0-9;]*m)*'
grep -Eq $'\e\\[38;5;227m'"$sgr"'RAVOLIIGA' <<<"$colours" || fail "title line not in colour 14"
grep -Eq $'\e\\[38;5;203m'"$sgr"'Rahatilanteesi' <<<"$colours" || fail "value lines not in colour 12"
grep -Eq $'\e\\[38;5;231m'"$sgr"'RETURN: Pelip' <<<"$colours" || fail "RETURN line not in colour 15"

answer ''
wait_for 'OTTELUT 1\. DIVISIOONASSA OVAT:'
wait_for 'Paina RETURN kun haluat nähdä tulokset!'
answer ''
wait_for 'TULOKSET 1\. DIVISIOONASSA OVAT:'
wait_for 'Viikko jatkuu rauhallisesti\.\.\.'
answer ''
wait_for 'TEE VALINTASI, MANAGERI\.\.\.'
screen_text | grep -Eq '^(Aaargh! Tappio tuli!!|Tasapeli!|Voitto tuli!!)' &&
  fail "the match day's text is still on the menu"

answer '99'
wait_picture "end"
"${TM[@]}" send-keys -t S x
wait_for WRAPPER-DONE
[ "$(cat "$WORK/status")" = 0 ] || fail "exit status $(cat "$WORK/status") after 99"
cmp -s "$WORK/before" "$WORK/after" || fail "terminal modes changed after a normal end"
read -r alt cursor < <("${TM[@]}" display -p -t S '#{alternate_on} #{cursor_flag}')
[ "$alt" = 0 ] || fail "left on the alternate screen"
[ "$cursor" = 1 ] || fail "the cursor stays hidden"
echo "ok"

#!/usr/bin/env bash
# The player's own save at a terminal: a game played without --save, quit with "99", is
# offered again on the next start; "k" goes on at its menu, "e" keeps it aside under its
# date and starts a new game; a finished game goes aside by itself. Pipes write nothing.
source "$(dirname "$0")/lib.sh" "$1"
cd "$WORK"
FOLDER="$XDG_DATA_HOME/ravoliiga"
SAVE="$FOLDER/save.json"

# Pipes: no file and no folder without --save.
printf 'Matti\nHalli\n3\n0\n0\n0\n0\n0\n0\n1\n0\n3\n\n99\n' | "$BIN" --seed 1 >/dev/null 2>err ||
  fail "piped game: $(cat err)"
[ ! -e "$XDG_DATA_HOME" ] || fail "a piped game made $XDG_DATA_HOME"

answer() {
  "${TM[@]}" send-keys -t S -l "$1"
  "${TM[@]}" send-keys -t S Enter
}
# new_game: from the name question to the first menu, answering everything with RETURN.
new_game() {
  wait_for 'Kirjoita nimesi'
  answer 'Maija'
  wait_for 'Anna nimi jäähallillesi'
  answer ''
  wait_for 'Valitse vaikeustaso'
  for _ in 1 2 3 4 5 6 7 8 9; do
    answer ''
    sleep 0.1
  done
  wait_for '^Valintasi on\.\.\.'
  answer '3'
  wait_for 'Panoksesi'
  answer ''
  wait_for 'TEE VALINTASI, MANAGERI\.\.\.'
}
# title: past the title picture.
title() {
  local deadline=$((SECONDS + 15))
  while ((SECONDS < deadline)); do
    (($(picture_rows) >= 20)) && break
    sleep 0.05
  done
  "${TM[@]}" send-keys -t S x
}
# play_days N: N match days from the menu, a cautious player's answers on the way.
play_days() {
  local day=0 deadline a
  while ((day < $1)); do
    answer ''
    deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
      sleep 0.1
      if screen_text | grep -q 'TEE VALINTASI'; then
        break
      fi
      a=$(event_answer)
      answer "$a"
    done
    day=$((day + 1))
  done
}
ended() {
  local deadline=$((SECONDS + 15))
  while ((SECONDS < deadline)); do
    [ -s status ] && return 0
    sleep 0.1
  done
  fail "the game did not end"
}
quit() {
  answer 99
  sleep 1
  "${TM[@]}" send-keys -t S x
  ended
  [ "$(cat status)" = 0 ] || fail "exit status $(cat status)"
  rm -f status
}

start_pane tmux-256color "$(wrapped "'$BIN'")"
title
new_game
play_days 3
money() { screen_text | grep '^Rahatilanteesi' | awk '{print $2}'; }
menu_money=$(money)
quit
[ -s "$SAVE" ] || fail "no save in $FOLDER after 99"
[ "$(stat -c %a "$FOLDER")" = 700 ] || fail "the folder is $(stat -c %a "$FOLDER"), not 700"
[ "$(stat -c %a "$XDG_DATA_HOME")" = 700 ] || fail "its parent is not 700"
[ "$(stat -c %a "$SAVE")" = 600 ] || fail "the save is $(stat -c %a "$SAVE"), not 600"

# The next start names the game and goes on with it on "k", at the same menu.
start_pane tmux-256color "$(wrapped "'$BIN'")"
wait_for 'KESKENERÄINEN PELI ODOTTAA!'
screen=$(screen_text)
grep -q '^Manageri\.* Maija$' <<<"$screen" || fail "the manager is not named"
grep -q '^Kausi\.* 1$' <<<"$screen" || fail "the season is not named"
grep -q '^Pelipäivä\.* 4$' <<<"$screen" || fail "the match day is not named"
grep -q "^Rahatilanne\.* $menu_money\$" <<<"$screen" || fail "the money is not $menu_money"
grep -q '^Tallennettu\.* [0-9]*\.[0-9]*\.20[0-9][0-9] klo [0-9]*\.[0-9][0-9]$' <<<"$screen" ||
  fail "the time of the save is not shown"
answer 'joo'
wait_for 'Vastaa k \(jatka peliä\) tai e \(uusi peli\)\.'
answer 'k'
wait_for 'TEE VALINTASI, MANAGERI\.\.\.'
[ "$(money)" = "$menu_money" ] || fail "resumed at another menu"
play_days 1
quit
cp "$SAVE" old.json

# "e": the old game aside under its date, a new game from the title picture on.
start_pane tmux-256color "$(wrapped "'$BIN'")"
wait_for 'KESKENERÄINEN PELI ODOTTAA!'
answer 'e'
title
wait_for 'Kirjoita nimesi'
aside=$(ls "$FOLDER" | grep -E '^save-20[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{4}\.json$')
[ "$(wc -l <<<"$aside")" = 1 ] || fail "not one file kept aside: $(ls "$FOLDER")"
cmp -s old.json "$FOLDER/$aside" || fail "the file kept aside is not the old save"
new_game
quit
grep -q '"match_day": 1,' "$SAVE" || fail "the new game's save is not at its first menu"

# A finished game in the default file goes aside too, and a new game starts at once.
"$RAVOLIIGA_RETURNS_GAME" 1 answers >/dev/null
rm "$SAVE"
"$BIN" --seed 1 --save "$SAVE" <answers >/dev/null 2>err || fail "whole game: $(cat err)"
grep -q '"finished": true' "$SAVE" || fail "the whole game's save is not finished"
start_pane tmux-256color "$(wrapped "'$BIN'")"
title
wait_for 'Kirjoita nimesi'
screen_text | grep -q 'KESKENERÄINEN' && fail "a finished game was offered"
[ "$(ls "$FOLDER" | grep -c '^save-')" = 2 ] || fail "the finished game was not kept aside: $(ls "$FOLDER")"
[ ! -e "$SAVE" ] || fail "the finished save is still in place"

# A data folder that cannot be made stops the start with its name, the terminal as it was.
: >blocker
start_pane tmux-256color "$(wrapped "XDG_DATA_HOME='$WORK/blocker' '$BIN' 2>err")"
ended
[ "$(cat status)" = 1 ] || fail "a folder that cannot be made: exit status $(cat status)"
grep -q "cannot make the folder $WORK/blocker/ravoliiga: .*(--no-save plays without a save)" err ||
  fail "the message: $(cat err)"
cmp -s before after || fail "the terminal was not given back as it was"

echo "default_save_test: ok"

#!/usr/bin/env bash
# On a terminal that curses cannot drive (no TERM, an unknown one, one without cursor
# addressing) the game still runs, as a plain transcript, and leaves the terminal alone. A
# window resize there is no end of input: the game goes on. So does a game whose terminal
# front end (its module) is not there, and it says why.
source "$(dirname "$0")/lib.sh" "$1"

for term_setting in "-u TERM" "TERM=dumb" "TERM=no-such-terminal"; do
  start_pane tmux-256color "$(wrapped "env $term_setting '$BIN'")"
  wait_for "$PROMPT_RE"
  [ "$("${TM[@]}" display -p -t S '#{alternate_on}')" = 0 ] || fail "$term_setting: curses took the terminal"
  # Plain mode shows no title picture.
  (($(picture_rows) == 0)) || fail "$term_setting: picture cells on a plain terminal"
  "${TM[@]}" resize-window -t S -x 100 -y 30 || fail "cannot resize"
  sleep 0.2
  "${TM[@]}" resize-window -t S -x 80 -y 25 || fail "cannot resize"
  sleep 0.2
  "${TM[@]}" send-keys -t S -l "Matti"
  "${TM[@]}" send-keys -t S Enter
  wait_for 'Anna nimi' || fail "$term_setting: the game did not survive a resize"
  "${TM[@]}" send-keys -t S C-d
  wait_for WRAPPER-DONE
  [ "$(cat "$WORK/status")" != 0 ] || fail "$term_setting: end of input gave status 0"
  cmp -s "$WORK/before" "$WORK/after" || fail "$term_setting: terminal modes changed"
  rm -f "$WORK/status"
done
# The binary alone, without ravoliiga-terminal.so beside it or in a tree around it.
mkdir -p "$WORK/alone"
cp "$BIN" "$WORK/alone/ravoliiga"
start_pane tmux-256color "$(wrapped "'$WORK/alone/ravoliiga' 2>'$WORK/alone/err'")"
wait_for "$PROMPT_RE"
[ "$("${TM[@]}" display -p -t S '#{alternate_on}')" = 0 ] || fail "without the module: curses took the terminal"
grep -q 'the terminal front end cannot be loaded.*plain mode' "$WORK/alone/err" ||
  fail "without the module: no word of it ($(cat "$WORK/alone/err"))"
"${TM[@]}" send-keys -t S C-d
wait_for WRAPPER-DONE
cmp -s "$WORK/before" "$WORK/after" || fail "without the module: terminal modes changed"
echo "ok"

#!/usr/bin/env bash
# Ctrl-Z gives the terminal back to the shell while the game is stopped (normal screen, the
# shell's modes); after fg the game's screen is whole again: the title picture, or the
# question with what was typed so far, and the typing goes on.
source "$(dirname "$0")/lib.sh" "$1"

# shell COMMAND: types COMMAND into the pane's interactive shell.
shell() {
  "${TM[@]}" send-keys -t S -l "$1"
  "${TM[@]}" send-keys -t S Enter
}

wait_picture() {
  local deadline=$((SECONDS + 15))
  until (($(picture_rows) >= 20)); do
    ((SECONDS < deadline)) || fail "no picture: $1"
    sleep 0.05
  done
}

# suspend WHERE [COLS ROWS]: Ctrl-Z, check the terminal is the shell's, resize it if asked
# (the game does not hear of it while stopped), then fg.
suspend() {
  rm -f "$WORK/during"
  "${TM[@]}" send-keys -t S C-z
  wait_for 'Stopped'
  [ "$("${TM[@]}" display -p -t S '#{alternate_on}')" = 0 ] || fail "$1: stopped on the alternate screen"
  [ "$("${TM[@]}" display -p -t S '#{cursor_flag}')" = 1 ] || fail "$1: stopped with the cursor hidden"
  shell "stty -g > during"
  wait_file "$WORK/during"
  cmp -s "$WORK/before" "$WORK/during" || fail "$1: the shell got the game's terminal modes"
  if (($# == 3)); then
    "${TM[@]}" resize-window -t S -x "$2" -y "$3" || fail "cannot resize to $2 x $3"
  fi
  shell "clear; fg"
}

start_pane tmux-256color "cd '$WORK' && PS1='KUORI\$ ' bash --norc --noprofile -i"
wait_for 'KUORI\$'
shell "stty -g > before; '$BIN'"
wait_picture "title"

suspend "the title picture"
wait_picture "the title picture after fg"
[ "$("${TM[@]}" display -p -t S '#{alternate_on}')" = 1 ] || fail "after fg: not on the alternate screen"

"${TM[@]}" send-keys -t S x
wait_for "$PROMPT_RE"
"${TM[@]}" send-keys -t S -l 'Ääliö'
wait_for "($PROMPT_RE).*Ääliö"
suspend "the first question"
wait_for "($PROMPT_RE).*Ääliö"
"${TM[@]}" send-keys -t S -l 'x'
wait_for "($PROMPT_RE).*Ääliöx"
read -r cx cy < <("${TM[@]}" display -p -t S '#{cursor_x} #{cursor_y}')
line=$(screen_text | sed -n "$((cy + 1))p")
[ "${line:cx-6:6}" = Ääliöx ] || fail "the cursor is not after the answer (column $cx of: $line)"

# Made too small while stopped: the message after fg, and at full size the question again.
suspend "the first question, resized" 60 20
wait_for 'Ikkuna on liian pieni'
"${TM[@]}" resize-window -t S -x 80 -y 25 || fail "cannot resize to 80 x 25"
wait_for "($PROMPT_RE).*Ääliöx"

"${TM[@]}" send-keys -t S C-c
wait_for 'KUORI\$'
shell "stty -g > after"
wait_file "$WORK/after"
cmp -s "$WORK/before" "$WORK/after" || fail "terminal modes changed"
[ "$("${TM[@]}" display -p -t S '#{alternate_on}')" = 0 ] || fail "left on the alternate screen"
echo "ok"

#!/usr/bin/env bash
# Stopped and continued from another shell (SIGSTOP, SIGCONT: no Ctrl-Z the game could see),
# the game paints its screen anew, whatever was written to the terminal meanwhile.
source "$(dirname "$0")/lib.sh" "$1"

start_pane tmux-256color "$(wrapped "'$BIN'")"
pid=$(game_pid) || exit 1
"${TM[@]}" send-keys -t S x
wait_for "$PROMPT_RE"
"${TM[@]}" send-keys -t S -l 'Ääliö'
wait_for "($PROMPT_RE).*Ääliö"

tty=$("${TM[@]}" display -p -t S '#{pane_tty}')
for round in 1 2; do
  kill -STOP "$pid"
  # Another program scribbles over the screen while the game is stopped.
  printf '\033[H\033[2JSOTKUA %s' "$round" >"$tty"
  wait_for "SOTKUA $round"
  kill -CONT "$pid"
  wait_for "($PROMPT_RE).*Ääliö" 5
  screen_text | grep -q SOTKUA && fail "round $round: the scribble is still on the screen"
done
"${TM[@]}" send-keys -t S -l 'x'
wait_for "($PROMPT_RE).*Ääliöx"
"${TM[@]}" send-keys -t S C-c
wait_for WRAPPER-DONE
cmp -s "$WORK/before" "$WORK/after" || fail "terminal modes changed"
echo "ok"

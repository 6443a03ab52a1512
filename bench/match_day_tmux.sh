#!/usr/bin/env bash
# write() calls of one match day in a terminal: the game runs under strace in an 80 x 25
# tmux pane (TERM=tmux-256color) with --seed 1; RETURN is pressed until the main menu is
# up, then until it is up again (the match day's screens), and the writes to standard
# output in between are counted. $1 is the game.
set -u
BIN=$(readlink -f "$1")
WORK=$(mktemp -d)
SOCK="ravoliiga-bench-md-$$"
TM=(tmux -L "$SOCK" -f /dev/null)
trap '"${TM[@]}" kill-server >/dev/null 2>&1; rm -rf "$WORK"' EXIT
"${TM[@]}" start-server \; set-option -g default-terminal tmux-256color \; \
  new-session -d -s S -x 80 -y 25 "cd '$WORK' && strace -e trace=write -o '$WORK/trace' '$BIN' --seed 1 --no-save; sleep 30"
menu_up() { "${TM[@]}" capture-pane -t S -p | grep -q "TEE VALINTASI"; }
settle() { # until the screen stops changing
  local before="" now
  for _ in $(seq 1 100); do
    now=$("${TM[@]}" capture-pane -t S -p)
    [ "$now" = "$before" ] && return 0
    before=$now
    sleep 0.05
  done
}
settle
# The summer screen before the first menu takes no RETURN: steady training.
summer() { "${TM[@]}" capture-pane -t S -p | grep -q "^Valintasi on\.\.\."; }
for _ in $(seq 1 40); do
  menu_up && break
  summer && "${TM[@]}" send-keys -t S -l 3
  "${TM[@]}" send-keys -t S Enter
  settle
done
menu_up || { echo "the main menu did not come up" >&2; exit 1; }
writes() { grep -c '^write(1,' "$WORK/trace"; }
before=$(writes)
presses=0
for _ in $(seq 1 40); do
  "${TM[@]}" send-keys -t S Enter
  presses=$((presses + 1))
  settle
  menu_up && break
done
echo "one match day: $(($(writes) - before)) write() calls for $presses RETURNs"

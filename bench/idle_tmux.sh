#!/usr/bin/env bash
# Processor time that the game takes while it waits in a terminal: in an 80 x 25 tmux pane,
# at the title picture's key wait and at the first question, two seconds each. $1 is the
# game.
set -u
BIN=$(readlink -f "$1")
WORK=$(mktemp -d)
SOCK="ravoliiga-bench-idle-$$"
TM=(tmux -L "$SOCK" -f /dev/null)
trap '"${TM[@]}" kill-server >/dev/null 2>&1; rm -rf "$WORK"' EXIT
"${TM[@]}" start-server \; set-option -g default-terminal tmux-256color \; \
  new-session -d -s S -x 80 -y 25 "cd '$WORK' && exec '$BIN' --no-save"
pid=$("${TM[@]}" display -p -t S '#{pane_pid}')
ticks() { # user + system clock ticks of the game
  local stat f
  stat=$(cat "/proc/$pid/stat") || exit 1
  stat=${stat##*) }
  read -r -a f <<<"$stat"
  echo $((f[11] + f[12]))
}
until_shows() {
  for _ in $(seq 1 400); do
    "${TM[@]}" capture-pane -t S -p | grep -Eq "$1" && return 0
    sleep 0.025
  done
  echo "the game did not show /$1/" >&2
  exit 1
}
idle() {
  local before after
  sleep 0.2
  before=$(ticks)
  sleep 2
  after=$(ticks)
  echo "$1: $((after - before)) clock ticks of processor time in 2 s"
}
until_shows $'\xe2\x96'
idle "the title picture's key wait"
"${TM[@]}" send-keys -t S x
until_shows 'Kirjoita nimesi'
idle "the first question"

#!/usr/bin/env bash
# One start in a fresh 80 x 25 tmux pane (TERM=tmux-256color) of the command given, until a
# picture of block symbols fills the screen (23 rows or more); then the pane is closed. Used
# by run.sh through hyperfine, for the game (its title picture, at its first key wait) and
# for chafa drawing the same picture. The command is run by the pane's shell.
set -u
source "$(dirname "$0")/tmux_pane.sh"
deadline=$((SECONDS + 10))
while ((SECONDS < deadline)); do
  rows=$("${TM[@]}" capture-pane -t S -p | LC_ALL=C grep -c $'\xe2\x96[\x80-\x9f]')
  ((rows >= 23)) && exit 0
  sleep 0.005
done
exit 1

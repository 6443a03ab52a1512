# Sourced by startup_tmux.sh and startup_tmux_control.sh: a private tmux server (TM, its
# command; ended when the script exits) with one fresh 80 x 25 pane (TERM=tmux-256color),
# session S, whose shell runs the command given.
SOCK="ravoliiga-bench-$$"
TM=(tmux -L "$SOCK" -f /dev/null)
trap '"${TM[@]}" kill-server >/dev/null 2>&1' EXIT
"${TM[@]}" start-server \; set-option -g default-terminal tmux-256color \; \
  new-session -d -s S -x 80 -y 25 "$1" || exit 1

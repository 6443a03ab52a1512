#!/usr/bin/env bash
# However the game is stopped (Ctrl-C, SIGTERM, SIGHUP, a crash), the terminal is left as it
# was: the same stty modes, the normal screen, a visible cursor, and an exit status that
# names the signal.
source "$(dirname "$0")/lib.sh" "$1"

wait_picture() {
  local deadline=$((SECONDS + 15))
  while ((SECONDS < deadline)); do
    (($(picture_rows) >= 20)) && return 0
    sleep 0.05
  done
  fail "the title picture did not show"
}

# where: picture (the title's key wait) or prompt (the first question, half answered).
# how: a key for tmux to press, or a signal name for kill.
# status: the exit status expected; "nonzero" where a sanitizer may report instead.
# input (optional): "tty" runs the game on </dev/tty, which the shell opens for reading only.
cases=(
  "picture C-c 130"
  "prompt C-c 130"
  "picture TERM 143"
  "prompt TERM 143"
  "prompt HUP 129"
  "prompt SEGV nonzero"
  "prompt C-c 130 tty"
)

for c in "${cases[@]}"; do
  read -r where how expected input <<<"$c"
  rm -f "$WORK/before" "$WORK/after" "$WORK/status"
  redirect=""
  [ "$input" = tty ] && redirect="</dev/tty"
  start_pane tmux-256color "$(wrapped "'$BIN' $redirect")"
  wait_picture
  pid=$(game_pid) || exit 1
  if [ "$where" = prompt ]; then
    "${TM[@]}" send-keys -t S x
    wait_for "$PROMPT_RE"
    "${TM[@]}" send-keys -t S -l 'Ääliö'
    wait_for 'Ääliö'
  fi
  case "$how" in
    C-*) "${TM[@]}" send-keys -t S "$how" ;;
    *) kill -s "$how" "$pid" ;;
  esac
  wait_for WRAPPER-DONE
  status=$(cat "$WORK/status")
  if [ "$expected" = nonzero ]; then
    [ "$status" != 0 ] || fail "$c: exit status 0"
  else
    [ "$status" = "$expected" ] || fail "$c: exit status $status"
  fi
  cmp -s "$WORK/before" "$WORK/after" ||
    fail "$c: terminal modes changed: $(cat "$WORK/before") -> $(cat "$WORK/after")"
  read -r alt cursor < <("${TM[@]}" display -p -t S '#{alternate_on} #{cursor_flag}')
  [ "$alt" = 0 ] || fail "$c: left on the alternate screen"
  [ "$cursor" = 1 ] || fail "$c: the cursor stays hidden"
done
echo "ok"

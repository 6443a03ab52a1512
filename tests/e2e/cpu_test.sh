#!/usr/bin/env bash
# Waiting for a key or an answer takes no processor time.
source "$(dirname "$0")/lib.sh" "$1"

# Processor ticks (user + system) of a process.
ticks() {
  local stat
  stat=$(cat "/proc/$1/stat") || fail "process $1 is gone"
  stat=${stat##*) }  # the fields after the command name, which may hold blanks
  read -r -a f <<<"$stat"
  echo $((f[11] + f[12]))
}

idle_check() {
  local before after
  before=$(ticks "$pid") || exit 1
  sleep 1.5  # the measured interval, not a wait for the screen
  after=$(ticks "$pid") || exit 1
  # One tick (10 ms) of slack for a stray wake-up; a polling loop takes far more.
  ((after - before <= 1)) || fail "$1: $((after - before)) ticks used while waiting"
}

start_pane tmux-256color "cd '$WORK' && '$BIN'"
deadline=$((SECONDS + 15))
until (($(picture_rows) >= 20)); do
  ((SECONDS < deadline)) || fail "the title picture did not show"
  sleep 0.05
done
pid=$(game_pid) || exit 1
idle_check "the title picture's key wait"

"${TM[@]}" send-keys -t S x
wait_for "$PROMPT_RE"
idle_check "the first question"
echo "ok"

#!/usr/bin/env bash
# Bytes that a regular season with the standings after every match day sends to a terminal,
# against the plain transcript of the same answers and against the shortest stream of the
# same screens (bench/minimal_stream). $1 is the game, $2 the returns_game of the tests, $3
# the minimal_stream tool, $4 the pane's TERM (tmux-256color unless given) and $5 the
# pane's COLORTERM (none unless given). The answers: RETURN to everything but steady
# training, no to the events' offers and yes to the standings (--seed 1). The game runs in
# an 80 x 25 tmux pane whose every byte pipe-pane records; each answer is typed when the
# game waits for it (/proc/PID/syscall: read on file descriptor 0, or a poll), and the
# screen and the cursor are captured then. Counted: from the first main menu to the
# question that ends the regular season.
set -u
BIN=$(readlink -f "$1")
RETURNS=$(readlink -f "$2")
MINIMAL=$(readlink -f "$3")
KIND=${4:-tmux-256color}
COLORTERM_VALUE=${5:-}
WORK=$(mktemp -d)
SOCK="ravoliiga-bench-season-$$"
TM=(tmux -L "$SOCK" -f /dev/null)
trap '"${TM[@]}" kill-server >/dev/null 2>&1; rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
counts=$("$RETURNS" 1 answers tables)
S=$(sed -n 's/^start-up: \([0-9]*\) answers$/\1/p' <<<"$counts")
K=$(sed -n 's/^regular season: \([0-9]*\) answers$/\1/p' <<<"$counts")
mapfile -t ANSWERS <answers

head -n "$S" answers | "$BIN" --seed 1 >plain_start 2>/dev/null
head -n "$K" answers | "$BIN" --seed 1 >plain_season 2>/dev/null
plain=$(($(wc -c <plain_season) - $(wc -c <plain_start)))

: >bytes
"${TM[@]}" start-server \; set-option -g default-terminal "$KIND" \; \
  new-session -d -s S -x 80 -y 25 \
  "sleep 0.3; cd '$WORK' && exec env -u NO_COLOR ${COLORTERM_VALUE:+COLORTERM=$COLORTERM_VALUE} '$BIN' --seed 1 --no-save" \; \
  pipe-pane -o -t S "cat >> '$WORK/bytes'"
pid=$("${TM[@]}" display -p -t S '#{pane_pid}')
waiting() { # the game reads its terminal and every byte has reached the file
  local size
  for _ in $(seq 1 4000); do
    # read on file descriptor 0, or poll / ppoll (a key wait polls its input and the
    # wake-up pipe of a continue after a stop)
    call=$(cut -d' ' -f1,2 "/proc/$pid/syscall" 2>/dev/null)
    if [ "$call" = "0 0x0" ] || [ "${call%% *}" = 7 ] || [ "${call%% *}" = 271 ]; then
      size=$(stat -c %s bytes)
      sleep 0.03
      [ "$(stat -c %s bytes)" = "$size" ] && return 0
    else
      sleep 0.002
    fi
  done
  echo "the game did not wait for an answer" >&2
  exit 1
}
type_answer() {
  [ -n "$1" ] && "${TM[@]}" send-keys -t S -l "$1"
  "${TM[@]}" send-keys -t S Enter
}
mkdir screens
capture() {
  "${TM[@]}" capture-pane -t S -p -e >"screens/$1.screen"
  "${TM[@]}" display -p -t S '#{cursor_x} #{cursor_y}' >"screens/$1.cursor"
}
waiting
"${TM[@]}" send-keys -t S Space # the title picture
for ((i = 0; i < K; i++)); do
  waiting
  [ "$i" -eq "$S" ] && start=$(stat -c %s bytes)
  [ "$i" -ge "$S" ] && capture "$i"
  type_answer "${ANSWERS[$i]}"
done
waiting
capture "$K"
season=$(($(stat -c %s bytes) - start))
minimal=$("$MINIMAL" "$KIND" screens "$S" "$K")
[ -n "${KEEP:-}" ] && cp bytes "$KEEP"
"${TM[@]}" capture-pane -t S -p | grep -q "Returnia" || echo "the season did not end where expected" >&2
[ -n "${KEEP_SCREENS:-}" ] && cp -r screens "$KEEP_SCREENS"
least=${minimal%% *}
echo "regular season with the standings ($((K - S)) answers), TERM=$KIND${COLORTERM_VALUE:+ COLORTERM=$COLORTERM_VALUE}:" \
  "terminal $season bytes; shortest stream of the same screens $minimal;" \
  "ratio $(awk "BEGIN { printf \"%.3f\", $season / $least }"); plain transcript $plain bytes," \
  "ratio $(awk "BEGIN { printf \"%.3f\", $season / $plain }")"

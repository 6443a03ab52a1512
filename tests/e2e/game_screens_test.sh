#!/usr/bin/env bash
# A whole seeded game's screens in a real terminal, in every colour mode: the game plays the
# start-up and the first regular season of --seed 1 (the cautious player's answers, yes to
# the standings) in a tmux pane, each answer typed when the game waits for it, and the
# screen tmux shows at every question, cell for cell (the character, the colours, the
# attributes) and with the cursor, must be the screen the same game drew in memory at that
# question (term_game_screens), as the terminal kind should show it. In a window of 80 x 24
# the same for the first season and post-season of --seed 1 and --seed 2: at every question
# the 24 rows that hold the question and the newest text (term_game_screens also fails where
# that would hide a row never seen).
source "$(dirname "$0")/lib.sh" "$1"
RETURNS=${RAVOLIIGA_RETURNS_GAME:?the path of returns_game}
SEQ=${RAVOLIIGA_SCREEN_SEQUENCE:?the path of term_screen_sequence}
SCREENS=${RAVOLIIGA_GAME_SCREENS:?the path of term_game_screens}

for seed in 1 2; do
  counts=$(cd "$WORK" && "$RETURNS" $seed answers$seed tables) || fail "returns_game failed"
done
K=$(sed -n 's/^regular season: \([0-9]*\) answers$/\1/p' <<<"$counts")
((K > 100)) || fail "no regular season in: $counts"

# waiting PID: until the game reads its terminal (read on file descriptor 0, or a poll) and
# the pane has stopped changing.
waiting() {
  local call a b=
  for _ in $(seq 1 2000); do
    call=$(cut -d' ' -f1,2 "/proc/$1/syscall" 2>/dev/null)
    if [ "$call" = "0 0x0" ] || [ "${call%% *}" = 7 ] || [ "${call%% *}" = 271 ]; then
      a=$("${TM[@]}" capture-pane -t S -p -e; "${TM[@]}" display -p -t S '#{cursor_x} #{cursor_y}')
      [ "$a" = "$b" ] && return 0
      b=$a
      sleep 0.01
    else
      sleep 0.005
    fi
  done
  fail "the game did not wait for an answer"
}

# check TERM ENV DEPTH COLORS BLACK [SEED ROWS]: the regular season of --seed 1 in 25 rows,
# or the season and post-season of SEED in ROWS.
check() {
  local term=$1 envs=$2 depth=$3 colors=$4 black=$5 seed=${6:-1} rows=${7:-25} dir pid i n=$K
  [ "$envs" = - ] && envs=
  dir="$WORK/$term${envs//[^A-Za-z0-9]/_}-$seed-$rows"
  mkdir -p "$dir"
  mapfile -t ANSWERS <"$WORK/answers$seed"
  if ((rows == 25)); then
    "$SCREENS" $seed "$WORK/answers$seed" "$K" "$depth" "$colors" "$dir" ||
      fail "term_game_screens failed"
  else
    n=$("$SCREENS" $seed "$WORK/answers$seed" postseason "$depth" "$colors" "$dir" $rows) ||
      fail "term_game_screens failed"
    ((n > K + 20)) || fail "no post-season: $n questions"
  fi
  start_pane "$term" "cd '$WORK' && exec env $envs '$BIN' --seed $seed --no-save" $rows
  deadline=$((SECONDS + 15))
  until (($(picture_rows) >= 20)); do
    ((SECONDS < deadline)) || fail "$term $envs: no title picture"
    sleep 0.02
  done
  pid=$(game_pid) || exit 1
  "${TM[@]}" send-keys -t S Space
  for ((i = 0; i < n; i++)); do
    waiting "$pid"
    { "${TM[@]}" capture-pane -t S -p -e -N | "$SEQ" --cells | sed "s/ - erased\$/ - $black/"
      "${TM[@]}" display -p -t S 'cursor #{cursor_x} #{cursor_y}'; } >"$dir/$i.cells"
    if ! cmp -s "$dir/$i.expected" "$dir/$i.cells"; then
      diff "$dir/$i.expected" "$dir/$i.cells" | head -20 >&2
      fail "$term $envs seed $seed, $rows rows: the screen at question $i is not the game's (< the game's, > tmux's)"
    fi
    [ -n "${ANSWERS[$i]}" ] && "${TM[@]}" send-keys -t S -l "${ANSWERS[$i]}"
    "${TM[@]}" send-keys -t S Enter
  done
}

check tmux-256color - cube 256 16
check xterm-256color COLORTERM=truecolor direct 256 rgb0,0,0
check xterm - own 8 0
check tmux-256color NO_COLOR=1 none 256 default
check tmux-256color - cube 256 16 1 24
check xterm - own 8 0 2 24
echo "ok"

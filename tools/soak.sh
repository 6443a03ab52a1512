#!/usr/bin/env bash
# Plays seeded games in plain mode under the sanitizers, each with the answers that
# soak_answers makes from its seed, and reports every game that crashes, hangs or ends with
# a status other than a game finished after its last season or quit (0) or the end of its
# input (1 with the end-of-input message).
#   tools/soak.sh BUILD GAMES [JOBS] [FIRST_SEED] [SECONDS]
# With SECONDS, new games start until that much time has passed (GAMES is then the most).
# A finding keeps its answers and what the game said in BUILD/soak-findings/, with the
# command that replays it.
set -uo pipefail
BUILD=$(readlink -f "$1")
GAMES=$2
JOBS=${3:-1}
FIRST=${4:-1}
LIMIT=${5:-0}
HANG_SECONDS=${SOAK_HANG_SECONDS:-180}
GAME="$BUILD/ravoliiga"
ANSWERS="$BUILD/soak_answers"
FINDINGS="$BUILD/soak-findings"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$FINDINGS"
[ -x "$GAME" ] && [ -x "$ANSWERS" ] || { echo "soak: build $GAME and $ANSWERS first" >&2; exit 2; }
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 LC_ALL=C.UTF-8

# play SEED: one game in a folder of its own (no data files there: the build's are used);
# prints "SEED OUTCOME ANSWER_LINES".
play() {
  local seed=$1 dir="$WORK/$1" status outcome
  mkdir -p "$dir"
  "$ANSWERS" "$seed" >"$dir/answers"
  # Saved at every menu, as a player with --save plays: a state the save refuses is a finding.
  (cd "$dir" && timeout -s KILL "$HANG_SECONDS" "$GAME" --seed "$seed" --save game.json <answers >transcript 2>stderr)
  status=$?
  if ((status == 137)); then
    outcome=hang
  elif grep -qE 'Sanitizer|runtime error' "$dir/stderr"; then
    outcome=crash
  elif grep -q 'TALLENNUS EPÄONNISTUI' "$dir/transcript"; then
    outcome=save-failed
  elif ((status == 0)) && grep -q 'RETURNilla LOPETAT PELIN' "$dir/transcript"; then
    outcome=finished
  elif ((status == 0)); then
    outcome=quit
  elif ((status == 1)) && [ "$(cat "$dir/stderr")" = "ravoliiga: end of input: the game ends" ]; then
    outcome=input-end
  else
    outcome="status-$status"
  fi
  if [[ $outcome != finished && $outcome != quit && $outcome != input-end ]]; then
    cp "$dir/answers" "$FINDINGS/seed-$seed.answers"
    cp "$dir/stderr" "$FINDINGS/seed-$seed.stderr"
    echo "soak: seed $seed: $outcome; replay: (cd \$(mktemp -d) && $GAME --seed $seed --save game.json < $FINDINGS/seed-$seed.answers)" >&2
  fi
  echo "$seed $outcome $(wc -l <"$dir/answers")"
  rm -rf "$dir"
}

start=$SECONDS
results="$WORK/results"
: >"$results"
running=0
for ((seed = FIRST; seed < FIRST + GAMES; ++seed)); do
  if ((LIMIT > 0 && SECONDS - start >= LIMIT)); then
    break
  fi
  play "$seed" >>"$results" &
  running=$((running + 1))
  if ((running >= JOBS)); then
    wait -n
    running=$((running - 1))
  fi
done
wait
elapsed=$((SECONDS - start))
games=$(wc -l <"$results")
answers=$(awk '{n += $3} END {print n + 0}' "$results")
summary=$(awk '{print $2}' "$results" | sort | uniq -c | awk '{printf "%s%s %s", (NR > 1 ? ", " : ""), $1, $2}')
findings=$(awk '$2 != "finished" && $2 != "quit" && $2 != "input-end"' "$results" | wc -l)
echo "soak: $games games (seeds $FIRST..$((FIRST + games - 1))), $answers answer lines, ${elapsed}s at -j $JOBS: $summary; $findings findings"
((findings == 0))

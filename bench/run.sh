#!/usr/bin/env bash
# The benchmarks; $1 is the build folder (configured with -DRAVOLIIGA_BENCHMARKS=ON), $2 the
# web build folder (make web; the page's figures are left out without it).
set -euo pipefail
BUILD=$(readlink -f "${1:-build}")
WEB=${2:+$(readlink -f "$2")}
HERE=$(cd "$(dirname "$0")" && pwd)
BIN="$BUILD/ravoliiga"
WITH_INPUT="$BUILD/bench/with_input"
export LANG=C.UTF-8
# The Finnish game, whatever language the caller's environment asks for.
unset LANGUAGE LC_ALL LC_MESSAGES
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"  # an empty working folder: the data files come from the build tree

echo "== machine: $(nproc) processors, $(date -u +%Y-%m-%d)"
echo "== drawing through the curses front end"
"$BUILD/bench/term_bench" --benchmark_min_time=0.5

echo "== a whole game of 100 seasons on RETURNs (--seed 1)"
# The same game three ways in one hyperfine run: cat writing the game's plain transcript
# (the cost of its text), the game in plain mode writing that transcript, and the game on
# the in-memory front end (the cost of the game itself). hyperfine prints each one's ratio
# to the fastest. No shell is started for any of them (-N, their output goes to /dev/null):
# with_input gives the plain game its answers as standard input and becomes the game.
# The answers: RETURN to everything but the questions that take none (steady training, no
# to the events' offers), as the same game in memory gave them.
"$BUILD/tests/returns_game" 1 answers >/dev/null
"$BIN" --seed 1 <answers >transcript
echo "transcript: $(wc -c <transcript) bytes, $(wc -l <transcript) lines, $(LC_ALL=C grep -c $'^\f$' transcript) clears"
hyperfine -N --warmup 3 --runs 40 -n cat "cat transcript" \
  -n plain "$WITH_INPUT answers $BIN --seed 1" -n memory "$BUILD/tests/returns_game 1"
# The plain game against the in-memory one alone, for their ratio.
hyperfine -N --warmup 3 --runs 40 -n memory "$BUILD/tests/returns_game 1" \
  -n plain "$WITH_INPUT answers $BIN --seed 1"

echo "== a match day in a terminal"
bash "$HERE/match_day_tmux.sh" "$BIN"

echo "== idle: processor time while the game waits in a terminal"
bash "$HERE/idle_tmux.sh" "$BIN"

echo "== a regular season with the standings in a terminal, against the shortest stream of the"
echo "   same screens (bench/minimal_stream) and against its plain transcript"
# Three kinds of terminal, each against its own shortest stream: 256 colours in tmux (the
# VGA colours as the cube's entries), 24-bit colours, and 8 colours (bold for the bright).
bash "$HERE/season_tmux.sh" "$BIN" "$BUILD/tests/returns_game" "$BUILD/bench/minimal_stream" tmux-256color
bash "$HERE/season_tmux.sh" "$BIN" "$BUILD/tests/returns_game" "$BUILD/bench/minimal_stream" \
  xterm-256color truecolor
bash "$HERE/season_tmux.sh" "$BIN" "$BUILD/tests/returns_game" "$BUILD/bench/minimal_stream" xterm

echo "== start-up to the first question in plain mode, against a C hello world"
# The game reads the title picture and the six data files, writes the transcript up to the
# first question and stops at the end of its input (hyperfine gives it none: standard input
# is /dev/null; the exit status is 1 by design). No shell for either (-N).
hyperfine -N --warmup 5 --runs 200 -i -n plain "$BIN --seed 1" -n hello "$BUILD/bench/hello"
# The same two started in turns, 600 times each (the machine's speed drifts from one moment
# to the next; hyperfine runs all of one before the other): as the linker left them, and as
# copies, as an installation has them. The kernel's page cache holds a file the linker
# wrote in single pages and a copied one in larger pieces, which a start maps in fewer
# steps: the same 2 MB program starts some 0.08 ms sooner from a copy (the hello world,
# small, not measurably). The copy finds the data files in the build tree as the original
# does.
"$BUILD/bench/in_turns" 600 "$BIN" --seed 1 -- "$BUILD/bench/hello"
cp "$BIN" "$WORK/ravoliiga-installed"
cp "$BUILD/bench/hello" "$WORK/hello-installed"
"$BUILD/bench/in_turns" 600 "$WORK/ravoliiga-installed" --seed 1 -- "$WORK/hello-installed"
# What the dynamic loader does for it: the objects it loads and its relocations (the
# game's own exit status, 1 at the end of its input, is no failure here).
{ LD_DEBUG=statistics "$BIN" --seed 1 </dev/null 2>&1 >/dev/null || true; } |
  grep -E 'total startup time|number of relocations:|relative relocations' | sed 's/^ *[0-9]*: *//'
echo "shared objects loaded: $({ LD_DEBUG=files "$BIN" --seed 1 </dev/null 2>&1 >/dev/null || true; } |
  grep -c 'file=.*\[0\];  generating link map')"

echo "== start-up to the title picture in a tmux pane, against chafa drawing the same picture"
# Each run starts a private tmux server and an 80 x 25 pane (TERM=tmux-256color) and stops
# the clock when block symbols fill 23 rows of the pane (polled every 5 ms): the game at its
# title picture; chafa drawing the same picture (a PNG of it) as the game does in tmux (80 x
# 25 cells, block symbols, 240 colours); and cat of chafa's output, the floor that tmux and
# the polling set. The server and pane's start are part of every figure.
"$BUILD/bench/title_png" "$BUILD/data" title.png
chafa --size 80x25 --symbols block+space --colors 240 title.png >title.txt
hyperfine --warmup 3 --runs 30 -n game "bash '$HERE/startup_tmux.sh' '$BIN --no-save'" \
  -n chafa "bash '$HERE/startup_tmux.sh' 'chafa --size 80x25 --symbols block+space --colors 240 $WORK/title.png; sleep 30'" \
  -n "cat (floor)" "bash '$HERE/startup_tmux.sh' 'cat $WORK/title.txt; sleep 30'"
# The same three with the screen read every 2 ms through one control-mode client
# (startup_tmux_control.sh): startup_tmux.sh reads it every 9 to 10 ms (5 ms of sleep and a
# new tmux client each time), so that a change of a few milliseconds may not show there.
hyperfine --warmup 3 --runs 30 -n game "bash '$HERE/startup_tmux_control.sh' '$BIN --no-save'" \
  -n chafa "bash '$HERE/startup_tmux_control.sh' 'chafa --size 80x25 --symbols block+space --colors 240 $WORK/title.png; sleep 30'" \
  -n "cat (floor)" "bash '$HERE/startup_tmux_control.sh' 'cat $WORK/title.txt; sleep 30'"
# The same three started in turns, 60 times each, for their medians (a run that happens to
# start while the machine is slower then weighs on all three alike): the game, the floor,
# and chafa last, which the first two are given against.
BASH=$(command -v bash)
"$BUILD/bench/in_turns" 60 "$BASH" "$HERE/startup_tmux_control.sh" "$BIN --no-save" \
  -- "$BASH" "$HERE/startup_tmux_control.sh" "cat $WORK/title.txt; sleep 30" \
  -- "$BASH" "$HERE/startup_tmux_control.sh" \
  "chafa --size 80x25 --symbols block+space --colors 240 $WORK/title.png; sleep 30"

echo "== a save after 100 seasons"
# A cautious player on RETURNs, with the answers the same seeded game gave in memory.
"$BUILD/tests/returns_game" 5 answers >/dev/null
"$BIN" --seed 5 --save full.json <answers >/dev/null
ls -l full.json
RAVOLIIGA_BENCH_SAVE="$WORK/full.json" "$BUILD/bench/save_bench" --benchmark_min_time=0.5

echo "== a whole game of 100 seasons in plain mode, without and with --save"
# The save of the first run is removed before each run, so that each plays the whole game.
hyperfine -N --warmup 2 --runs 20 --prepare "rm -f $WORK/every_menu.json" \
  -n without "$WITH_INPUT answers $BIN --seed 5" \
  -n "with --save" "$WITH_INPUT answers $BIN --seed 5 --save $WORK/every_menu.json"
# The same two in turns, for a figure that a busy machine disturbs less, and a third with
# the save on a file system in memory (tmpfs), where flushing to the disk costs nothing:
# what is left there is the save's own work, the rest is the disk's. Each round runs the
# three once, in an order that changes from round to round; the ratios are taken within a
# round (this machine changes speed from one second to the next) and their median given.
# timed FILE COMMAND...: runs COMMAND on the answers, its output thrown away, and adds its
# wall time in microseconds to FILE.
timed() {
  local out=$1 start end
  shift
  start=${EPOCHREALTIME/./}
  "$@" <answers >/dev/null
  end=${EPOCHREALTIME/./}
  echo $((end - start)) >>"$out"
}
SHM_SAVE=""
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  SHM_SAVE=$(mktemp -u /dev/shm/ravoliiga-bench.XXXXXX)
fi
for round in $(seq 41); do
  rm -f every_menu.json ${SHM_SAVE:+"$SHM_SAVE"}
  for step in 0 1 2; do
    case $(((round + step) % 3)) in
      0) timed without.txt "$BIN" --seed 5 ;;
      1) timed with.txt "$BIN" --seed 5 --save every_menu.json ;;
      2) if [ -n "$SHM_SAVE" ]; then timed memory.txt "$BIN" --seed 5 --save "$SHM_SAVE"; fi ;;
    esac
  done
done
rm -f ${SHM_SAVE:+"$SHM_SAVE"}
median() { sort -n | sed -n 21p; }
echo "in turns, medians of 41: $(median <without.txt) µs without --save," \
  "$(median <with.txt) µs with it"
echo "  ratio within a round, median of 41: with --save $(paste without.txt with.txt |
  awk '{ printf "%.3f\n", $2 / $1 }' | median) ×"
if [ -n "$SHM_SAVE" ]; then
  echo "  the save in memory (tmpfs): $(median <memory.txt) µs; ratio within a round" \
    "$(paste without.txt memory.txt | awk '{ printf "%.3f\n", $2 / $1 }' | median) ×"
fi
# Answers from a pipe: the game looks for a waiting answer before each question.
for round in $(seq 41); do
  rm -f every_menu.json
  for step in 0 1; do
    case $(((round + step) % 2)) in
      0) timed piped_without.txt sh -c "cat answers | '$BIN' --seed 5" ;;
      1) timed piped_with.txt sh -c "cat answers | '$BIN' --seed 5 --save every_menu.json" ;;
    esac
  done
done
echo "answers from a pipe, medians of 41: $(median <piped_without.txt) µs without --save," \
  "$(median <piped_with.txt) µs with it; ratio within a round" \
  "$(paste piped_without.txt piped_with.txt | awk '{ printf "%.3f\n", $2 / $1 }' | median) ×"

if [ -n "$WEB" ]; then
  echo "== the page ($WEB)"
  echo "-- the whole game of 100 seasons on the in-memory front end (--seed 1), 30 games a run:"
  echo "   the same program (bench/games_in_memory.cpp) native and WebAssembly under Node"
  # Node 20 would fetch the .wasm by URL, which a file path is not.
  NODE_FLAGS=$(node --no-experimental-fetch -e 0 2>/dev/null && echo --no-experimental-fetch || true)
  : >native_ms.txt
  : >wasm_ms.txt
  for round in 1 2 3 4 5; do
    "$BUILD/tests/games_in_memory" 1 30 | tee -a native_runs.txt | sed 's/.*median \([0-9.]*\) ms.*/\1/' >>native_ms.txt
    node $NODE_FLAGS "$WEB/games_in_memory.js" 1 30 | tee -a wasm_runs.txt | sed 's/.*median \([0-9.]*\) ms.*/\1/' >>wasm_ms.txt
  done
  tail -n 1 native_runs.txt | sed 's/^/   native:      /'
  tail -n 1 wasm_runs.txt | sed 's/^/   WebAssembly: /'
  echo "   ratio of the medians of a game, within each of 5 rounds: $(paste native_ms.txt wasm_ms.txt |
    awk '{ printf "%.2f ", $2 / $1 }')×"
  echo "-- a full-screen update in the terminal front end (the anchor of the page's below)"
  term_us=$("$BUILD/bench/term_bench" --benchmark_filter='BM_PresentFullyChangedScreen/colour_per_cell:1$' \
    --benchmark_min_time=0.5 --benchmark_format=csv 2>/dev/null | tail -n 1 | cut -d, -f3)
  echo "   curses, every cell changed in character and colour: $term_us µs a present (the" \
    "program's side; the terminal's drawing is not in it)"
  node "$HERE/web_bench.mjs" "$WEB" "$BUILD" | tee web.txt
  canvas_ms=$(sed -n 's/^WEB_CANVAS_UPDATE_MS=//p' web.txt)
  echo "   the page's full-screen update (drawn) against the terminal front end's present:" \
    "$(awk -v a="$canvas_ms" -v b="$term_us" 'BEGIN { printf "%.0f", a * 1000 / b }') ×"
fi

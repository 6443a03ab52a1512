#!/usr/bin/env bash
# The layer check passes on the real tree and fails, naming the file and the line, on an
# include that points up, on a neighbour's include that its file does not own up to, and on
# a file in a room the list does not know.
set -uo pipefail
CHECK="$(dirname "$0")/../../tools/check-layers.sh"
SRC="$(dirname "$0")/../../src"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

bash "$CHECK" "$SRC" >"$WORK/out" || fail "the real tree: $(cat "$WORK/out")"

tree() { rm -rf "$WORK/src"; cp -r "$SRC" "$WORK/src"; }
expect_fault() { # WHAT PATTERN
  if bash "$CHECK" "$WORK/src" >"$WORK/out"; then fail "$1 passed the check"; fi
  grep -q -- "$2" "$WORK/out" || fail "$1: the message does not say '$2': $(cat "$WORK/out")"
}

tree
printf '#include "shell/main_loop.h"\n' >>"$WORK/src/season/fixtures.cpp"
line=$(wc -l <"$WORK/src/season/fixtures.cpp")
expect_fault "a subsystem including the main loop" "season/fixtures.cpp:$line: includes \"shell/main_loop.h\" from 'shell', a room above 'season'"

tree
printf '#include "save/save_game.h"\n' >>"$WORK/src/platform/screen.h"
expect_fault "the platform including the save" "platform/screen.h:.*a room above 'platform'"

tree
printf '#include "platform/term/terminal.h"\n' >>"$WORK/src/shell/main_loop.cpp"
expect_fault "the game reaching the terminal front end" "shell/main_loop.cpp:.*from 'platform/term'"

tree
printf '#include "platform/web/web_front_end.h"\n' >>"$WORK/src/season/match_day.cpp"
expect_fault "the game reaching the page's front end" "season/match_day.cpp:.*from 'platform/web'"

tree
printf '#include "platform/term/terminal.h"\n' >>"$WORK/src/platform/web/web_main.cpp"
expect_fault "the page reaching the terminal front end" "platform/web/web_main.cpp:.*neighbour 'platform/term'"

tree
sed -i '/^\/\/ Calls into events\//d' "$WORK/src/season/match_day.cpp"
expect_fault "a neighbour's include without its line" "season/match_day.cpp:.*neighbour 'events'"

tree
printf '#include "postseason/news.h"\n' >>"$WORK/src/actions/market.cpp"
expect_fault "an undeclared sideways include" "actions/market.cpp:.*neighbour 'postseason'"

tree
mkdir "$WORK/src/gadgets"
printf '#include "game/game.h"\n' >"$WORK/src/gadgets/thing.cpp"
expect_fault "an unknown room" "gadgets/thing.cpp: the room 'gadgets' is not in the list"

echo "check_layers_test: ok"

#!/usr/bin/env bash
# `cmake --install` into a fresh prefix gives the game's whole layout, and the game
# installed there reads its data from beside itself from any working folder. The check
# of the tree fails when the manual page or a data file is missing.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/../../tools/installed_tree.sh"

cmake --install "$(dirname "$BIN")" --prefix "$WORK/prefix" >"$WORK/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -n 5 "$WORK/install.log")"
check_installed_tree "$WORK/prefix" || fail "the installed tree is not complete"

# In a terminal the installed game loads its terminal front end from the tree, not from the
# build tree beside the built game: the title picture shows.
start_pane tmux-256color "cd '$WORK' && '$WORK/prefix/games/ravoliiga' 2>'$WORK/stderr'; sleep 600"
deadline=$((SECONDS + 15))
until (($(picture_rows) >= 20)); do
  ((SECONDS < deadline)) || fail "no title picture from the installed game: $(cat "$WORK/stderr")"
  sleep 0.05
done
"${TM[@]}" kill-server

for missing in share/man/man6/ravoliiga.6.gz share/games/ravoliiga/zadazu.kuv; do
  rm -rf "$WORK/broken"
  cp -a "$WORK/prefix" "$WORK/broken"
  rm "$WORK/broken/$missing"
  if check_installed_tree "$WORK/broken" 2>"$WORK/said"; then
    fail "the check passed without $missing"
  fi
  grep -qF "$missing" "$WORK/said" || fail "the check did not name $missing: $(cat "$WORK/said")"
done
echo "ok"

#!/usr/bin/env bash
# A terminal smaller than 80 x 24 shows a message (with how to quit) instead of a garbled
# screen; at full size again the screen comes back, with what was typed meanwhile. 80 x 24
# shows the game, and from 24 rows to 25 and back the screen is drawn again whole.
source "$(dirname "$0")/lib.sh" "$1"
TOO_SMALL='Ikkuna on liian pieni'

resize() { "${TM[@]}" resize-window -t S -x "$1" -y "$2" || fail "cannot resize to $1 x $2"; }

start_pane tmux-256color "$(wrapped "'$BIN'")"
deadline=$((SECONDS + 15))
until (($(picture_rows) >= 23)); do
  ((SECONDS < deadline)) || fail "the title picture did not show"
  sleep 0.05
done

# The picture is drawn again after a stay below the size.
resize 79 25
wait_for "$TOO_SMALL"
resize 80 25
deadline=$((SECONDS + 15))
until (($(picture_rows) >= 23)); do
  ((SECONDS < deadline)) || fail "the picture did not come back after the resize"
  sleep 0.05
done

"${TM[@]}" send-keys -t S x
wait_for "$PROMPT_RE"
"${TM[@]}" send-keys -t S -l 'ab'
wait_for "($PROMPT_RE).*ab"
for size in "60 20" "80 23" "100 20"; do
  resize $size
  wait_for "$TOO_SMALL"
done
screen_text | grep -q 'Lopeta painamalla Ctrl-C' || fail "the message does not say how to quit"
# cursor_after TEXT: the cursor stands right after TEXT on its row.
cursor_after() {
  local cx cy line
  read -r cx cy < <("${TM[@]}" display -p -t S '#{cursor_x} #{cursor_y}')
  line=$(screen_text | sed -n "$((cy + 1))p")
  [ "${line:cx-${#1}:${#1}}" = "$1" ] || fail "the cursor is not after $1 (column $cx of: $line)"
}
# 24 rows and 25, both ways: the same rows each time (the prompt's screen has a blank row 25
# and its cursor above it: rows 1 to 24 in both), nothing else left on the screen.
resize 80 24
wait_for "($PROMPT_RE).*ab"
cursor_after ab
shown24=$(screen_text)
resize 80 25
wait_for "($PROMPT_RE).*ab"
cursor_after ab
[ "$(screen_text | head -24)" = "$shown24" ] || fail "25 rows do not show the rows of 24"
resize 80 24
wait_for "($PROMPT_RE).*ab"
[ "$(screen_text)" = "$shown24" ] || fail "24 rows again do not show the same"
resize 79 24
wait_for "$TOO_SMALL"
"${TM[@]}" send-keys -t S -l 'cd'
# Larger than needed is fine: the screen sits at the top left.
resize 100 30
wait_for "($PROMPT_RE).*abcd"
screen_text | grep -q "$TOO_SMALL" && fail "the message stays after the resize"
resize 80 25
wait_for "($PROMPT_RE).*abcd"
read -r cx cy < <("${TM[@]}" display -p -t S '#{cursor_x} #{cursor_y}')
line=$(screen_text | sed -n "$((cy + 1))p")
[ "${line:cx-4:4}" = abcd ] || fail "the cursor is not after the answer (column $cx of: $line)"
"${TM[@]}" send-keys -t S C-c
wait_for WRAPPER-DONE
cmp -s "$WORK/before" "$WORK/after" || fail "terminal modes changed"
echo "ok"

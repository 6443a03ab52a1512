#!/usr/bin/env bash
# The title picture fills an 80 x 25 terminal; a key brings the text screen with the first
# question, in the terminal's colours, and the pane leaves the alternate screen at the end.
source "$(dirname "$0")/lib.sh" "$1"

for term in tmux-256color screen; do
  start_pane "$term" "$(wrapped "'$BIN'")"
  deadline=$((SECONDS + 15))
  rows=0
  while ((SECONDS < deadline)); do
    rows=$(picture_rows)
    ((rows >= 23)) && break
    sleep 0.05
  done
  ((rows >= 23)) || fail "$term: only $rows of 25 rows show the picture"
  # With 8 colours no colour number above 7 may reach the terminal, in the picture either.
  if [ "$term" = screen ] && screen_escapes | grep -qE $'\e\\[([0-9;]*;)?(9[0-7]|10[0-7]|[34]8;[25];)'; then
    fail "screen: the picture uses colours beyond the terminal's eight"
  fi
  [ "$("${TM[@]}" display -p -t S '#{alternate_on}')" = 1 ] || fail "$term: not on the alternate screen"

  "${TM[@]}" send-keys -t S x
  wait_for "$PROMPT_RE"
  # The picture is gone: the text screen has no picture cells left.
  rows=$(picture_rows)
  ((rows == 0)) || fail "$term: $rows rows of the picture remain under the text"
  # With 8 colours no colour number above 7 may reach the terminal.
  if [ "$term" = screen ] && screen_escapes | grep -qE $'\e\\[([0-9;]*;)?(9[0-7]|10[0-7]|[34]8;[25];)'; then
    fail "screen: a colour beyond the terminal's eight was sent"
  fi
  # The cursor stands after the prompt, on its row.
  read -r cx cy < <("${TM[@]}" display -p -t S '#{cursor_x} #{cursor_y}')
  line=$(screen_text | sed -n "$((cy + 1))p")
  echo "$line" | grep -Eq "$PROMPT_RE" || fail "$term: the cursor is on row $cy, not the prompt's"
  ((cx > 0)) || fail "$term: the cursor is at the start of the prompt row"

  "${TM[@]}" send-keys -t S C-c
  wait_file "$WORK/status"
  wait_for WRAPPER-DONE
  [ "$("${TM[@]}" display -p -t S '#{alternate_on}')" = 0 ] || fail "$term: left in the alternate screen"
  rm -f "$WORK/status"
done
echo "ok"

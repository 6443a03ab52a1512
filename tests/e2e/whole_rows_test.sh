#!/usr/bin/env bash
# Updates that change most of the screen go out as whole rows of the terminal's own strings;
# the terminal must then show, cell for cell and in colour, what curses alone makes it show,
# and so must every later update. The front end runs through a fixed sequence of screens
# (term_screen_sequence) in a tmux pane twice, with whole rows and with curses alone, and
# each screen is compared cell by cell (the character, the colours, the attributes) with the
# cursor. A terminal without background colour erase gets the blanks written out, one with
# 8 colours gets curses alone.
source "$(dirname "$0")/lib.sh" "$1"
SEQ=${RAVOLIIGA_SCREEN_SEQUENCE:?the path of term_screen_sequence}

# run_sequence TERM OUT [--curses-only]: every screen of the sequence as the pane shows it
# (OUT/N.cells), the cursor (OUT/N.cursor) and the count of updates sent as rows (OUT/N.rows).
run_sequence() {
  local term=$1 out=$2 i=0 state deadline a b
  shift 2
  mkdir -p "$out"
  rm -f "$WORK/step"
  start_pane "$term" "'$SEQ' $* '$WORK/step'; sleep 600"
  while :; do
    deadline=$((SECONDS + 15))
    until state=$(cat "$WORK/step" 2>/dev/null) && [[ $state == "$i "* || $state == done* ]]; do
      ((SECONDS < deadline)) || fail "$term: screen $i did not come (step file: ${state:-none})"
      sleep 0.02
    done
    [[ $state == done* ]] && break
    # The same twice in a row: tmux has taken everything that was sent.
    b=
    deadline=$((SECONDS + 10))
    while :; do
      a=$("${TM[@]}" capture-pane -t S -p -e -N; "${TM[@]}" display -p -t S '#{cursor_x} #{cursor_y}')
      [ "$a" = "$b" ] && break
      ((SECONDS < deadline)) || fail "$term: screen $i does not settle"
      b=$a
      sleep 0.05
    done
    "${TM[@]}" capture-pane -t S -p -e -N | "$SEQ" --cells >"$out/$i.cells"
    "${TM[@]}" display -p -t S '#{cursor_x} #{cursor_y}' >"$out/$i.cursor"
    echo "${state#* }" >"$out/$i.rows"
    "${TM[@]}" send-keys -t S x
    i=$((i + 1))
  done
  echo "$i" >"$out/count"
}

# compare TERM: the two runs show the same; ROWS gets the counts of updates sent as rows.
compare() {
  local term=$1 n i
  run_sequence "$term" "$WORK/$term/rows"
  run_sequence "$term" "$WORK/$term/curses" --curses-only
  n=$(cat "$WORK/$term/rows/count")
  [ "$n" -ge 20 ] || fail "$term: only $n screens"
  [ "$(cat "$WORK/$term/curses/count")" = "$n" ] || fail "$term: the runs differ in length"
  for ((i = 0; i < n; ++i)); do
    [ "$(wc -l <"$WORK/$term/rows/$i.cells")" = 2000 ] || fail "$term: screen $i is not 80 x 25"
    if ! cmp -s "$WORK/$term/rows/$i.cells" "$WORK/$term/curses/$i.cells"; then
      diff "$WORK/$term/curses/$i.cells" "$WORK/$term/rows/$i.cells" | head -20 >&2
      fail "$term: screen $i differs (< curses alone, > with whole rows)"
    fi
    cmp -s "$WORK/$term/rows/$i.cursor" "$WORK/$term/curses/$i.cursor" ||
      fail "$term: the cursor of screen $i: $(cat "$WORK/$term/rows/$i.cursor") against $(cat "$WORK/$term/curses/$i.cursor")"
    [ "$(cat "$WORK/$term/curses/$i.rows")" = 0 ] || fail "$term: rows sent with curses alone"
  done
  ROWS=
  for ((i = 0; i < n; ++i)); do
    ROWS+="$(cat "$WORK/$term/rows/$i.rows") "
  done
}

# The screens that change (nearly) every cell go out as rows: 1, 6, 7, 10 to 12, 14, 15, 17
# and 18;
# the first update, a few cells, a scroll of short lines and a typed character go through
# curses.
check_rows_taken() {
  local term=$1 step
  local -a rows
  read -r -a rows <<<"$2"
  for step in 1 6 7 10 11 12 14 15 17 18; do
    ((rows[step] == rows[step - 1] + 1)) || fail "$term: screen $step did not go out as rows (${rows[*]})"
  done
  for step in 0 2 8 9 13 16 19; do
    ((rows[step] == (step > 0 ? rows[step - 1] : 0))) ||
      fail "$term: screen $step went out as rows (${rows[*]})"
  done
}

# tmux-256color is given the entry with background colour erase: row ends are erased.
compare tmux-256color
check_rows_taken tmux-256color "$ROWS"
# Without it the blanks at a row's end are written out.
compare screen-256color
check_rows_taken screen-256color "$ROWS"
# 8 colours: curses alone.
compare screen
[[ $ROWS =~ ^(0 )+$ ]] || fail "screen (8 colours): rows sent ($ROWS)"
echo "ok"

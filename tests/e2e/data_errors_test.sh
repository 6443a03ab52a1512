#!/usr/bin/env bash
# A data file in the working folder with too few values stops the game with
# "Input past end of file", the file's name and a failing status, in a terminal and
# through pipes; the terminal is given back first.
source "$(dirname "$0")/lib.sh" "$1"

# The file alone in the working folder, with the contents given; through pipes the game
# stops before its first question with the report, naming the file, and a failing status.
stops_through_pipes() {
  local file=$1 contents=$2 problem=$3
  rm -f "$WORK"/*
  printf '%s' "$contents" >"$WORK/$file"
  (cd "$WORK" && printf 'Manageri\n' | "$BIN" >"$WORK/out" 2>"$WORK/err")
  [ "$?" != 0 ] || fail "$file (pipes): exit status 0"
  grep -qF "$problem" "$WORK/err" || fail "$file (pipes): no error report: $(cat "$WORK/err")"
  grep -qF "$file" "$WORK/err" || fail "$file (pipes): the report does not name the file"
  ! grep -q "Kirjoita nimesi" "$WORK/out" || fail "$file (pipes): the game went on to its questions"
}

# file, then its short contents
cases=(
  $'teams.lge\tKiekko  \r\nPallo   \r\nMaila   \r\n'
  $'strenght.div\t150\r\n160\r\n'
  $'halli.lst\t"Kaukalo"\r\n"Halli"\r\n'
)

for c in "${cases[@]}"; do
  file=${c%%$'\t'*}
  contents=${c#*$'\t'}
  stops_through_pipes "$file" "$contents" "Input past end of file"

  # In a terminal: past the title picture, then the report on the normal screen.
  start_pane tmux-256color "$(wrapped "'$BIN'")"
  deadline=$((SECONDS + 15))
  until (($(picture_rows) >= 20)); do
    ((SECONDS < deadline)) || fail "$file: the title picture did not show"
    sleep 0.05
  done
  "${TM[@]}" send-keys -t S x
  wait_for WRAPPER-DONE
  screen_text | grep -q "Input past end of file" || fail "$file (terminal): no error report"
  screen_text | grep -qF "$file" || fail "$file (terminal): the report does not name the file"
  [ "$(cat "$WORK/status")" != 0 ] || fail "$file (terminal): exit status 0"
  cmp -s "$WORK/before" "$WORK/after" || fail "$file (terminal): terminal modes changed"
done

# Through pipes no picture is shown, but a broken one stops the game all the same, before
# the first question. (file, its contents, the report)
pictures=(
  $'ravo26.pal\t1,2,3\tInput past end of file'
  $'ravo26.kuv\tabc\tNot a memory image'
)
for c in "${pictures[@]}"; do
  IFS=$'\t' read -r file contents problem <<<"$c"
  stops_through_pipes "$file" "$contents" "$problem"
done
echo "ok"

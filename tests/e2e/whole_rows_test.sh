#!/usr/bin/env bash
# Every update of the text screen in a real terminal, in every colour mode: the front end
# runs through a fixed sequence of screens (term_screen_sequence) in a tmux pane, and each
# screen as the pane shows it, cell for cell (the character, the colours, the attributes)
# and with the cursor, must be the screen as the game drew it (term_screen_sequence
# --expect) and, where curses can draw the same colours, what curses alone makes the pane
# show. A blank shows only its background; a cell erased shows as a blank on the black.
source "$(dirname "$0")/lib.sh" "$1"
SEQ=${RAVOLIIGA_SCREEN_SEQUENCE:?the path of term_screen_sequence}

# run_sequence TERM ENV OUT [--curses-only]: every screen of the sequence as the pane shows it
# (OUT/N.cells, the cursor last) and the count of updates the own writer drew (OUT/N.rows).
# ENV: variables for the front end ("-" for none).
run_sequence() {
  local term=$1 envs=$2 out=$3 i=0 state deadline a b
  shift 3
  [ "$envs" = - ] && envs=
  mkdir -p "$out"
  rm -f "$WORK/step"
  start_pane "$term" "env $envs '$SEQ' $* '$WORK/step'; sleep 600"
  while :; do
    deadline=$((SECONDS + 15))
    until state=$(cat "$WORK/step" 2>/dev/null) && [[ $state == "$i "* || $state == done* ]]; do
      ((SECONDS < deadline)) || fail "$term $envs: screen $i did not come (step file: ${state:-none})"
      sleep 0.02
    done
    [[ $state == done* ]] && break
    # The same twice in a row: tmux has taken everything that was sent.
    b=
    deadline=$((SECONDS + 10))
    while :; do
      a=$("${TM[@]}" capture-pane -t S -p -e -N; "${TM[@]}" display -p -t S '#{cursor_x} #{cursor_y}')
      [ "$a" = "$b" ] && break
      ((SECONDS < deadline)) || fail "$term $envs: screen $i does not settle"
      b=$a
      sleep 0.05
    done
    { "${TM[@]}" capture-pane -t S -p -e -N | "$SEQ" --cells | sed "s/ - erased\$/ - $BLACK/"
      "${TM[@]}" display -p -t S 'cursor #{cursor_x} #{cursor_y}'; } >"$out/$i.cells"
    echo "${state#* }" >"$out/$i.rows"
    "${TM[@]}" send-keys -t S x
    i=$((i + 1))
  done
  echo "$i" >"$out/count"
}

# check TERM ENV DEPTH COLORS [curses]: the own writer's screens against the game's, and
# against curses alone's where asked.
check() {
  local term=$1 envs=$2 depth=$3 colors=$4 n i dir
  case $depth in
  own) BLACK=0 ;;
  cube) BLACK=16 ;;
  direct) BLACK=rgb0,0,0 ;;
  none) BLACK=default ;;
  esac
  dir="$WORK/$term${envs//[^A-Za-z0-9]/_}"
  run_sequence "$term" "$envs" "$dir/own"
  n=$(cat "$dir/own/count")
  [ "$n" -ge 20 ] || fail "$term $envs: only $n screens"
  for ((i = 0; i < n; ++i)); do
    [ "$(wc -l <"$dir/own/$i.cells")" = 2001 ] || fail "$term $envs: screen $i is not 80 x 25"
    "$SEQ" --expect "$i" "$depth" "$colors" >"$dir/$i.expected"
    if ! cmp -s "$dir/$i.expected" "$dir/own/$i.cells"; then
      diff "$dir/$i.expected" "$dir/own/$i.cells" | head -20 >&2
      fail "$term $envs: screen $i is not the game's (< the game's, > the terminal's)"
    fi
    [ "$(cat "$dir/own/$i.rows")" = $((i + 1)) ] ||
      fail "$term $envs: screen $i was not drawn by the own writer"
  done
  [ "${5:-}" = curses ] || return 0
  run_sequence "$term" "$envs" "$dir/curses" --curses-only
  [ "$(cat "$dir/curses/count")" = "$n" ] || fail "$term $envs: the runs differ in length"
  for ((i = 0; i < n; ++i)); do
    if ! cmp -s "$dir/curses/$i.cells" "$dir/own/$i.cells"; then
      diff "$dir/curses/$i.cells" "$dir/own/$i.cells" | head -20 >&2
      fail "$term $envs: screen $i differs (< curses alone, > the own writer)"
    fi
    [ "$(cat "$dir/curses/$i.rows")" = 0 ] || fail "$term $envs: the own writer drew with curses alone"
  done
}

# 256 colours: the cube's entries. tmux-256color is given the entry with background colour
# erase (row ends erased); screen-256color has none (blanks written out).
check tmux-256color - cube 256 curses
check screen-256color - cube 256 curses
# True colour: 24-bit colours, which curses cannot draw.
check xterm-256color COLORTERM=truecolor direct 256
# 8 colours: bold for the bright ones, dim light grey for dark grey.
check screen - own 8 curses
check xterm - own 8
check linux - own 8
# NO_COLOR: no colours at all.
check tmux-256color NO_COLOR=1 none 256 curses
echo "ok"

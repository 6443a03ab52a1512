# Shared by the end-to-end tests: a private tmux server per test, polling with deadlines.
# Sourced with the game binary's path as $1.
set -u
export LC_ALL=C.UTF-8
# The game's language follows LANGUAGE under any locale but C: the tests read Finnish screens.
unset LANGUAGE LC_MESSAGES
# The panes' terminal is tmux alone: nothing of the terminal the tests run from.
unset COLORTERM TERM_PROGRAM TERM_PROGRAM_VERSION LC_TERMINAL LC_TERMINAL_VERSION VTE_VERSION \
  KONSOLE_VERSION KITTY_WINDOW_ID WEZTERM_EXECUTABLE WT_SESSION TMUX STY RAVOLIIGA_PICTURES

BIN=$(readlink -f "$1")
WORK=$(mktemp -d)
# A game at a terminal keeps its save and hall of fame in the data folder: the test's own.
export XDG_DATA_HOME="$WORK/xdg"
SOCK_BASE="ravoliiga-e2e-$(basename "$0" .sh)-$$"
PANES=0
TM=(tmux -L "$SOCK_BASE-0" -f /dev/null)
PROMPT_RE='Kirjoita nimesi|TEE VALINTASI'

cleanup() {
  local i
  for ((i = 1; i <= PANES; ++i)); do
    tmux -L "$SOCK_BASE-$i" -f /dev/null kill-server >/dev/null 2>&1
  done
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if "${TM[@]}" has-session -t S 2>/dev/null; then
    echo "--- screen ---" >&2
    "${TM[@]}" capture-pane -t S -p >&2
  fi
  exit 1
}

# start_pane TERM COMMAND [ROWS]: a fresh pane of 80 x 25 (or ROWS rows) running COMMAND
# (kept after it ends), on a server of its own; the previous one is stopped.
start_pane() {
  "${TM[@]}" kill-server >/dev/null 2>&1
  PANES=$((PANES + 1))
  TM=(tmux -L "$SOCK_BASE-$PANES" -f /dev/null)
  "${TM[@]}" start-server \; set-option -g default-terminal "$1" \; \
    new-session -d -s S -x 80 -y "${3:-25}" "$2" \; set-option -t S remain-on-exit on >/dev/null ||
    fail "cannot start tmux"
}

screen_text() { "${TM[@]}" capture-pane -t S -p 2>/dev/null; }
screen_escapes() { "${TM[@]}" capture-pane -t S -p -e 2>/dev/null; }

# event_answer: what a cautious player types at the random event's question that the pane
# shows (no to every offer, the mildest choice where there is no no), or nothing when the
# cursor is at no such question.
event_answer() {
  local y question
  y=$("${TM[@]}" display -p -t S '#{cursor_y}')
  # The cursor row counts from 0, so row y counted from 1 is the one above the prompt.
  question=$(screen_text | sed -n "${y}p")
  question="${question%"${question##*[! ]}"}"
  case "$question" in
  *"(k,e)" | *"(k/e)" | *"k,e ...?") echo e ;;
  *"(p)elikielto 3 ottelun ajaksi ??") echo s ;;
  *"vieroituksensa ja oikeudenkäyntinsä.") echo 3 ;;
  esac
}

# wait_for REGEX [SECONDS]: until the pane shows REGEX.
wait_for() {
  local deadline=$((SECONDS + ${2:-15}))
  while ((SECONDS < deadline)); do
    if screen_text | grep -Eq -- "$1"; then
      return 0
    fi
    sleep 0.05
  done
  fail "timed out waiting for /$1/"
}

# wait_file FILE [SECONDS]: until FILE exists and is not empty.
wait_file() {
  local deadline=$((SECONDS + ${2:-15}))
  while ((SECONDS < deadline)); do
    [ -s "$1" ] && return 0
    sleep 0.05
  done
  fail "timed out waiting for $1"
}

# The number of screen rows that hold picture cells: block symbols, or a background colour
# other than black.
picture_rows() {
  # Block elements U+2580..U+259F, matched as bytes.
  screen_escapes | LC_ALL=C grep -cE $'\xe2\x96[\x80-\x9f]|\e\\[([0-9;]*;)?(48;5;([1-9]|1[0-5]|1[7-9]|[2-9][0-9]|[12][0-9][0-9])|48;2;|4[1-7]|10[0-7])[;m]'
}

# The game's process id: the pane's own process or its child. Call as
# pid=$(game_pid) || exit 1 (a failure inside $(...) cannot end the test by itself).
game_pid() {
  local shell_pid deadline=$((SECONDS + 10)) pid stat f
  shell_pid=$("${TM[@]}" display -p -t S '#{pane_pid}')
  while ((SECONDS < deadline)); do
    if [ "$(cat "/proc/$shell_pid/comm" 2>/dev/null)" = ravoliiga ]; then
      echo "$shell_pid"
      return 0
    fi
    for pid in /proc/[0-9]*; do
      pid=${pid#/proc/}
      [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = ravoliiga ] || continue
      stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
      stat=${stat##*) }
      read -r -a f <<<"$stat"
      if [ "${f[1]}" = "$shell_pid" ]; then
        echo "$pid"
        return 0
      fi
    done
    sleep 0.05
  done
  fail "the game did not start"
}

# A pane command that records the terminal modes before and after the game, and its exit
# status. The shell survives Ctrl-C (a trap, not an ignored signal, so the game still gets
# the default action).
wrapped() {
  printf "cd '%s' && trap : INT && stty -g > before && %s; echo \$? > status; stty -g > after; echo WRAPPER-DONE; sleep 600" \
    "$WORK" "$*"
}

#!/usr/bin/env bash
# Plays one season of the game in English (LANGUAGE=en under C.UTF-8, which every system
# has) in an 80 x 25 tmux pane, from the title picture
# to the next summer, and keeps the screens of doc/english.md as text (tmux capture-pane
# -p): the menu, the league table, the arena, the player market, a match day's results, a
# random event, the season's news and the next summer.
#   tools/english-screens.sh build/ravoliiga doc/screens-en [SEED]
set -euo pipefail
BIN=$(readlink -f "$1")
OUT=$(mkdir -p "$2" && cd "$2" && pwd)
SEED=${3:-7}
SOCK="ravoliiga-screens-$$"
TM=(tmux -L "$SOCK" -f /dev/null)
trap '"${TM[@]}" kill-server >/dev/null 2>&1 || true' EXIT

"${TM[@]}" start-server \; set-option -g default-terminal tmux-256color \; \
  new-session -d -s S -x 80 -y 25 \
  "env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE=en RAVOLIIGA_PICTURES=symbols '$BIN' --seed $SEED; sleep 600"

screen() { "${TM[@]}" capture-pane -t S -p; }
cursor() { "${TM[@]}" display -p -t S '#{cursor_x},#{cursor_y}'; }
keys() { "${TM[@]}" send-keys -t S -l "$1"; "${TM[@]}" send-keys -t S Enter; }
# wait_for REGEX: until the pane shows REGEX (30 s at most).
wait_for() {
  local deadline=$((SECONDS + 30))
  until screen | grep -Eq -- "$1"; do
    ((SECONDS < deadline)) || { echo "timed out waiting for /$1/" >&2; screen >&2; exit 1; }
    sleep 0.05
  done
}
# settle: until the screen and the cursor stay the same for a moment (the game waits).
settle() {
  local last="" now
  while :; do
    now="$(screen)$(cursor)"
    [ "$now" = "$last" ] && return 0
    last=$now
    sleep 0.2
  done
}
keep() { settle; screen >"$OUT/$1.txt"; echo "kept $1"; }

sleep 1
"${TM[@]}" send-keys -t S x # the title picture
wait_for 'Type your name, manager'
keys "Sam Sauna"
wait_for 'Name your arena'
keys "Hakametsä"
wait_for 'Choose the difficulty'
keys 3
for _ in 1 2 3 4; do # the rivalries, then the league question
  settle
  keys ""
done
wait_for 'Do you want the league results'
for _ in 1 2 3 4; do keys ""; settle; done
wait_for "It's summer, time to decide"
keys 3
# The champion bet and whatever else comes before the first menu: RETURN.
until screen | grep -q 'YOUR CHOICE, MANAGER'; do
  settle
  screen | grep -q 'YOUR CHOICE, MANAGER' || keys ""
done
keep menu
keys 3
wait_for 'THE ARENA!'
keep arena
keys ""
wait_for 'YOUR CHOICE, MANAGER'
keys 4
wait_for 'The player market!'
keep market
keys ""
wait_for 'YOUR CHOICE, MANAGER'

# The season on RETURNs: no to the offers of the random events, the first results screen
# without an event and the first event kept, the division's table at the menu after the
# 20th match day, then the news, until the next summer.
days=0
have_table=0
have_results=0
have_event=0
have_news=0
last=""
deadline=$((SECONDS + 240))
while :; do
  ((SECONDS < deadline)) || { echo "the next summer did not come" >&2; exit 1; }
  settle
  now="$(screen)$(cursor)"
  [ "$now" = "$last" ] && { sleep 0.05; continue; }
  last=$now
  text=$(screen)
  if grep -q 'The week goes on quietly' <<<"$text"; then
    days=$((days + 1))
    # An event stands between the day's last line and the quiet week's line.
    above=$(grep -B1 'The week goes on quietly' <<<"$text" | head -n 1)
    case "$above" in
    "" | "We won!!" | "A tie!" | "Aaargh! We lost!!" | Already* | *" - "*)
      if ((!have_results)) && ((days > 3)); then
        screen >"$OUT/match-day.txt"
        echo "kept match-day"
        have_results=1
      fi
      ;;
    *)
      if ((!have_event)); then
        screen >"$OUT/event.txt"
        echo "kept event"
        have_event=1
      fi
      ;;
    esac
  fi
  if ((!have_table && days >= 20)) && grep -q 'YOUR CHOICE, MANAGER' <<<"$text"; then
    keys 2
    wait_for 'STANDINGS AFTER MATCH DAY'
    keep table
    have_table=1
    last=""
    keys ""
    continue
  fi
  if ((!have_news)) && grep -q '^\*\*\*LEAGUE NEWS\*\*\*' <<<"$text"; then
    screen >"$OUT/news.txt"
    echo "kept news"
    have_news=1
  fi
  if grep -q "It's summer, time to decide" <<<"$text"; then
    screen >"$OUT/summer.txt"
    echo "kept summer"
    break
  fi
  question=$(sed -n "$(($(cut -d, -f2 <<<"$(cursor)")))p" <<<"$text")
  case "$question" in
  *"(y,n)" | *"(y/n)" | *"y,n ...?") keys n ;;
  *"(p)ark him for 3 games ??") keys s ;;
  *"pay for his rehab and his trial.") keys 2 ;;
  *) keys "" ;;
  esac
done
((have_results && have_event && have_news && have_table)) || { echo "a screen was not seen" >&2; exit 1; }

#!/usr/bin/env bash
# A whole first season in a real terminal on RETURNs (steady training at the summer
# screen): the regular season, the post-season as one run of screens, the menu of season 2,
# and the champion of season 1 in the statistics.
source "$(dirname "$0")/lib.sh" "$1"

start_pane tmux-256color "$(wrapped "'$BIN' --seed 1926")"
deadline=$((SECONDS + 20))
until (($(picture_rows) >= 20)); do
  ((SECONDS < deadline)) || fail "no title picture"
  sleep 0.05
done
"${TM[@]}" send-keys -t S x
wait_for 'Kirjoita nimesi, manageri'

# RETURN whenever the game waits for a line (a random event's question gets its answer
# first), until the menu of season 2 shows. The terminal
# shows the game's screen only when it waits for input, so one RETURN is sent for each new
# screen (rows and cursor): none is left over to play a match day of season 2.
seen_playoffs=0
last_sent=""
seen_champion=0
questions=0
deadline=$((SECONDS + 90))
while :; do
  ((SECONDS < deadline)) || fail "season 2 did not begin"
  screen=$(screen_text)
  state="$screen $("${TM[@]}" display -p -t S '#{cursor_x},#{cursor_y}')"
  grep -q 'JA VASTAKKAIN PLAY-OFFIEN 1. KIERROKSELLA OVAT:' <<<"$screen" && seen_playoffs=1
  if grep -q '^JA RAVO-LIIGAN MESTARI ON\.\.\.' <<<"$screen"; then
    seen_champion=1
    champion=$(sed -n 's/^JA RAVO-LIIGAN MESTARI ON\.\.\.\(.*\)$/\1/p' <<<"$screen" | head -n 1)
  fi
  if grep -q '^Tämänhetkinen kausi\.\.\. 2 ' <<<"$screen"; then
    break
  fi
  if [ "$state" != "$last_sent" ]; then
    # The summer screen takes no RETURN: steady training.
    if grep -q '^Valintasi on\.\.\.' <<<"$screen"; then
      "${TM[@]}" send-keys -t S -l 3
    else
      key=$(event_answer)
      if [ -n "$key" ]; then
        # The story and its question stand in yellow (the cube's 227) under the match day's
        # output.
        y=$("${TM[@]}" display -p -t S '#{cursor_y}')
        # capture-pane sets a colour only where it changes: the colour of the question row is
        # the last one set before its first character, on it or on a row above.
        [ "$(screen_escapes | head -n "$y" | sed -E "${y}s/^(( |\x1b\[[0-9;]*m)*).*/\1/" |
          grep -oE $'\e\\[(3[0-9]|9[0-7]|38;5;[0-9]+)m' | tail -n 1)" = $'\e[38;5;227m' ] ||
          fail "the event's question is not in colour 14: $(screen_text | sed -n "${y}p")"
        questions=$((questions + 1))
        "${TM[@]}" send-keys -t S -l "$key"
      fi
    fi
    "${TM[@]}" send-keys -t S Enter
    last_sent=$state
  fi
  sleep 0.01
done
((seen_playoffs)) || fail "the play-off pairings never showed"
((questions > 0)) || fail "no random event asked a question all season"
((seen_champion)) || fail "the champion screen never showed"
wait_for 'TEE VALINTASI, MANAGERI'

"${TM[@]}" send-keys -t S -l 5
"${TM[@]}" send-keys -t S Enter
wait_for 'STATISTIIKKA!'
"${TM[@]}" send-keys -t S -l 1
"${TM[@]}" send-keys -t S Enter
wait_for '^ 1 \. kauden mestari oli: '
line=$(screen_text | grep '^ 1 \. kauden mestari oli: ')
[ "$line" = " 1 . kauden mestari oli: $champion" ] ||
  fail "the statistics name '$line', the champion screen named '$champion'"
"${TM[@]}" send-keys -t S Enter
wait_for 'STATISTIIKKA!'
"${TM[@]}" send-keys -t S Enter
wait_for 'TEE VALINTASI, MANAGERI'
"${TM[@]}" send-keys -t S -l 99
"${TM[@]}" send-keys -t S Enter
deadline=$((SECONDS + 20))
until (($(picture_rows) >= 20)); do
  ((SECONDS < deadline)) || fail "no end picture"
  sleep 0.05
done
"${TM[@]}" send-keys -t S x
wait_for WRAPPER-DONE
[ "$(cat "$WORK/status")" = 0 ] || fail "exit status $(cat "$WORK/status")"
echo "ok"

#!/usr/bin/env bash
# Keys typed while the title banner's animation runs, or while a picture stands, are no
# answer to the question after it; keys typed once the question waits are.
source "$(dirname "$0")/lib.sh" "$1"

start_pane tmux-256color "$(wrapped "'$BIN' --seed 26 --no-save")"
deadline=$((SECONDS + 15))
until (($(picture_rows) >= 20)); do
  ((SECONDS < deadline)) || fail "no title picture"
  sleep 0.05
done
# At the picture: the key that ends its wait, then a name and RETURN at once.
"${TM[@]}" send-keys -t S -l 'xPicture'
"${TM[@]}" send-keys -t S Enter
# During the banner's animation (about a second of frames): more of the same.
wait_for 'KAUKALON KUUMIN MANAGERIPELI'
"${TM[@]}" send-keys -t S -l 'Banner'
"${TM[@]}" send-keys -t S Enter
wait_for 'Kirjoita nimesi, manageri\.\.\.'
sleep 0.5
screen_text | grep -Eq 'Picture|Banner' && fail "keys typed before the question were taken"
screen_text | grep -q 'Anna nimi jäähallillesi' && fail "the name was answered by keys typed before it"
# Typed at the question: the answer, and the next question comes.
"${TM[@]}" send-keys -t S -l 'Mauno'
wait_for 'Kirjoita nimesi, manageri\.\.\..*Mauno'
"${TM[@]}" send-keys -t S Enter
wait_for "Anna nimi jäähallillesi!"
"${TM[@]}" send-keys -t S C-c
wait_for WRAPPER-DONE
cmp -s "$WORK/before" "$WORK/after" || fail "terminal modes changed"
echo "ok"

#!/usr/bin/env bash
# The letters in any locale. Under C (no LANG) the game writes UTF-8, at a terminal and in
# the plain transcript, and tells a player at a terminal once on standard error what to set;
# under UTF-8 and C the transcripts stay byte for byte as they were (finnish_transcripts.md5).
# Under a Latin-1 locale (made here with localedef) it writes Latin-1, and a Latin-1
# terminal's ä (the byte 0xE4) is the game's ä.
source "$(dirname "$0")/lib.sh" "$1"
RETURNS=${RAVOLIIGA_RETURNS_GAME:?the path of returns_game}
cd "$WORK"
NOTE='ravoliiga: no locale is set (LANG); the letters are written in UTF-8.'
LATIN1=fi_FI.ISO-8859-1
mkdir loc
localedef -i fi_FI -f ISO-8859-1 "loc/$LATIN1" 2>localedef.err ||
  fail "localedef cannot make $LATIN1: $(cat localedef.err)"
localedef -i fi_FI@euro -f ISO-8859-15 "loc/fi_FI.ISO-8859-15@euro" 2>localedef.err ||
  fail "localedef cannot make fi_FI.ISO-8859-15@euro: $(cat localedef.err)"

# run_plain ENV...: the transcript of the answers' game, the given locale variables alone.
run_plain() { env -u LANG -u LC_ALL -u LC_CTYPE "$@" "$BIN" --seed "$seed" --no-save <"answers$seed"; }

while read -r seed sum; do
  [[ $seed == "#"* ]] && continue
  "$RETURNS" "$seed" "answers$seed" >/dev/null || fail "returns_game failed"
  for envs in LANG=C.UTF-8 LC_ALL=C -; do
    [ "$envs" = - ] && envs=LC_MESSAGES=C  # nothing set at all
    got=$(run_plain "$envs" 2>err | md5sum | cut -d' ' -f1)
    [ "$got" = "$sum" ] || fail "seed $seed under $envs: the transcript changed ($got)"
    [ ! -s err ] || fail "seed $seed under $envs, no terminal: said $(cat err)"
  done
  # Latin-1 (and its euro variant): the same transcript in the locale's bytes.
  for locale in $LATIN1 fi_FI.ISO-8859-15@euro; do
    charset=${locale#*.}
    charset=${charset%@*}
    run_plain LOCPATH="$WORK/loc" LANG=$locale >latin1 2>err || fail "the $locale game failed"
    run_plain LANG=C.UTF-8 | iconv -f UTF-8 -t "$charset" >expected ||
      fail "the transcript has a letter that $charset has not"
    cmp -s expected latin1 || fail "seed $seed: the $locale transcript is not the UTF-8 one in $charset"
    LC_ALL=C grep -q $'J\xc4\xc4KIEKKOMANAGERI' latin1 || fail "$locale: no Latin-1 letters"
  done
done <"$(dirname "$0")/finnish_transcripts.md5"

# A Latin-1 answer in the transcript: the name typed as M 0xE4 k i comes back so.
{ printf 'M\xe4ki\n'; tail -n +2 answers1; } >latin1_answers
printf 'Mäki\n' | cat - <(tail -n +2 answers1) >utf8_answers
env -u LC_ALL LOCPATH="$WORK/loc" LANG=$LATIN1 "$BIN" --seed 1 --no-save <latin1_answers >latin1
env -u LC_ALL LANG=C.UTF-8 "$BIN" --seed 1 --no-save <utf8_answers | iconv -f UTF-8 -t ISO-8859-1 >expected
cmp -s expected latin1 || fail "the Latin-1 name is not the game's Mäki"
LC_ALL=C grep -q $'M\xe4ki' latin1 || fail "the name is not in the transcript"

# At a terminal (tmux; every byte the game sends recorded by pipe-pane): the title and the
# name question, the name typed, then Ctrl-C.
# terminal_game ENV...: the bytes in $WORK/bytes, standard error in $WORK/err.
terminal_game() {
  rm -f bytes err
  "${TM[@]}" kill-server >/dev/null 2>&1
  PANES=$((PANES + 1))
  TM=(tmux -L "$SOCK_BASE-$PANES" -f /dev/null)
  "${TM[@]}" start-server \; set-option -g default-terminal tmux-256color \; \
    new-session -d -s S -x 80 -y 25 "sleep 600" \; set-option -t S remain-on-exit on >/dev/null ||
    fail "cannot start tmux"
  "${TM[@]}" pipe-pane -o -t S "cat >> '$WORK/bytes'"
  "${TM[@]}" respawn-pane -k -t S "cd '$WORK' && env -u LANG -u LC_ALL $* '$BIN' --seed 1 --no-save 2>err; sleep 600"
  local deadline=$((SECONDS + 15))
  until (($(picture_rows) >= 20)); do
    ((SECONDS < deadline)) || fail "$*: no title picture"
    sleep 0.05
  done
  "${TM[@]}" send-keys -t S x
  deadline=$((SECONDS + 15))
  until LC_ALL=C grep -q 'Kirjoita nimesi' bytes 2>/dev/null; do
    ((SECONDS < deadline)) || fail "$*: no name question"
    sleep 0.05
  done
  sleep 0.3
}

# C: UTF-8 out, the note said once, before the screen was taken.
terminal_game LC_ALL=C
wait_for 'RAVOLIIGA.26 - JÄÄKIEKKOMANAGERI'
"${TM[@]}" send-keys -t S -l 'Mäki'
wait_for 'Kirjoita nimesi, manageri\.\.\..*Mäki'
[ "$(grep -c "$NOTE" err)" = 1 ] || fail "C: the note is not said once: $(cat err)"
grep -q 'set LANG=C.UTF-8 or fi_FI.UTF-8' err || fail "C: the note does not say what to set"
LC_ALL=C grep -q $'J\xc3\x84\xc3\x84KIEKKOMANAGERI' bytes || fail "C: the letters are not UTF-8"

# Latin-1: Latin-1 out, and the terminal's byte 0xE4 typed is ä.
terminal_game LOCPATH="'$WORK/loc'" LANG=$LATIN1
LC_ALL=C grep -q $'J\xc4\xc4KIEKKOMANAGERI' bytes || fail "Latin-1: the letters are not Latin-1"
LC_ALL=C grep -q $'\xc3[\x80-\xbf]' bytes && fail "Latin-1: UTF-8 letters were sent"
"${TM[@]}" send-keys -t S -l 'M'
"${TM[@]}" send-keys -t S -H e4
"${TM[@]}" send-keys -t S -l 'ki'
deadline=$((SECONDS + 10))
until LC_ALL=C grep -q $'M\xe4ki' bytes; do
  ((SECONDS < deadline)) || fail "Latin-1: the typed ä is not echoed as 0xE4"
  sleep 0.05
done
"${TM[@]}" send-keys -t S Enter
deadline=$((SECONDS + 10))
until LC_ALL=C grep -q 'Anna nimi j' bytes; do
  ((SECONDS < deadline)) || fail "Latin-1: the name was not taken"
  sleep 0.05
done
[ ! -s err ] || fail "Latin-1: said $(cat err)"
echo "ok"

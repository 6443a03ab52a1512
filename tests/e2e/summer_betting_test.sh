#!/usr/bin/env bash
# A new player in a real terminal with automatic betting: the summer screen (a strategy and
# a champion bet at odds), the betting screen before every match day with the settlement
# after the league games, and after match day 22 the champions' tournament before the
# mid-season summary.
source "$(dirname "$0")/lib.sh" "$1"

answer() {
  "${TM[@]}" send-keys -t S -l "$1"
  "${TM[@]}" send-keys -t S Enter
}

# The row that holds the cursor.
cursor_row() {
  local y
  y=$("${TM[@]}" display -p -t S '#{cursor_y}')
  screen_text | sed -n "$((y + 1))p"
}

start_pane tmux-256color "$(wrapped "'$BIN' --seed 2026")"
deadline=$((SECONDS + 15))
until (($(picture_rows) >= 20)); do
  ((SECONDS < deadline)) || fail "no title picture"
  sleep 0.05
done
"${TM[@]}" send-keys -t S x
wait_for 'Kirjoita nimesi, manageri'
for _ in 1 2 3 4 5 6 7 8 9 10; do
  answer ''
  sleep 0.1
done
wait_for 'Haluatko veikata tulokset automaattisesti joka kerta\?'
answer 1

wait_for '^Valintasi on\.\.\.'
summer=$(screen_text)
grep -q '^On kesä, ja aika määrätä mihin joukkue ajoittaa huippukuntonsa!' <<<"$summer" ||
  fail "no summer screen"
grep -q "^1\. 'Gennadi Volnik' - strategia" <<<"$summer" || fail "no strategy 1"
answer 1
wait_for 'Panoksesi \(miljoona maksimi, return: en osallistu\)\?'
bet=$(screen_text)
grep -q '^Ja nyt on aika vuosittaisen MESTARIVEIKKAUKSEN!!' <<<"$bet" || fail "no bet screen"
grep -Eq '^ 12 \..{8,10} +[0-9.]+' <<<"$bet" || fail "no odds for slot 12"
answer 100000
wait_for 'Ja mestarin numero on\.\.\.\?'
answer 3
wait_for '^OK\. Veikkauksesi on rekisteröity\.\.\.'
answer ''
wait_for 'TEE VALINTASI, MANAGERI'
screen_text | grep -q '22\. VEIKKAUS' && fail "menu item 22 shown with automatic betting"

# Match day 1: the row first; a division manager sees the league's settlement and a wait.
answer ''
wait_for '^Veikkaa ja VOITA!:'
for _ in 1 2 3 4 5 6; do
  answer 1
  sleep 0.1
done
wait_for '^Veikkasit seuraavaa riviä: 1  1  1  1  1  1'
screen_text | grep -q '^Oikea rivi on seuraava   :' || fail "no correct row"
screen_text | grep -q 'OTTELUT 1\. DIVISIOONASSA' && fail "the division day came before the wait"
answer ''
wait_for 'OTTELUT 1\. DIVISIOONASSA OVAT:'

# On to the tournament: a row before every match day, RETURN to the rest.
last_sent=""
deadline=$((SECONDS + 120))
until screen_text | grep -q '^HUOMIO! NYT ALKAA TITAANIEN TAISTO, MESTARIEN LIIGA!'; do
  ((SECONDS < deadline)) || fail "no tournament after match day 22"
  screen_text | grep -q 'Joukkueen pisteet / sijoitus' && fail "the summary came before the tournament"
  state="$(screen_text) $("${TM[@]}" display -p -t S '#{cursor_x},#{cursor_y}')"
  if [ "$state" != "$last_sent" ]; then
    if cursor_row | grep -q '^1=kv,2=tp,3=vv?'; then
      answer 2
    else
      answer ''
    fi
    last_sent=$state
  fi
  sleep 0.01
done
for day in 1 2 3 4 5; do
  answer ''
  wait_for "^Ja Mestarien liigan  $day  ottelut ovat:"
  wait_for 'Return peluuttaa ottelut!'
  answer ''
  wait_for '^Ja tulokset ovat\.\.\.'
  wait_for '^Returnia\.\.\.'
done
answer ''
wait_for '^JA LOPULLINEN TILANNE ON:'
answer ''
wait_for '^1\. DIVISIOONAN TILANNE KIERROKSEN  22  jälkeen:'
answer ''
wait_for '^Joukkueen pisteet / sijoitus divisioonassa:'
answer ''
wait_for 'TEE VALINTASI, MANAGERI'
answer 99
deadline=$((SECONDS + 15))
until (($(picture_rows) >= 20)); do
  ((SECONDS < deadline)) || fail "no end picture"
  sleep 0.05
done
"${TM[@]}" send-keys -t S x
wait_for WRAPPER-DONE
[ "$(cat "$WORK/status")" = 0 ] || fail "exit status $(cat "$WORK/status")"
echo "ok"

#!/usr/bin/env bash
# The language of the screens: Finnish, byte for byte as before, under a Finnish, a C or no
# locale at all; English for an English locale (installed or not), for LANGUAGE and for
# --lang en; and an English game on "n" where the Finnish one says "e" ends the same.
source "$(dirname "$0")/lib.sh" "$1"
EXPECTED=$(cd "$(dirname "$0")" && pwd)/finnish_transcripts.md5
cd "$WORK"

# play ANSWERS SEED [VAR=VALUE...] [--OPTION...]: the transcript of the seeded game on the
# answers in the file ANSWERS, with the locale variables given and no others, and the
# options given.
play() {
  local answers=$1 seed=$2 w vars=() args=()
  shift 2
  for w in "$@"; do
    case "$w" in
    --*) args+=("$w") ;;
    *) vars+=("$w") ;;
    esac
  done
  env -u LC_ALL -u LANGUAGE -u LC_MESSAGES -u LANG "${vars[@]}" "$BIN" --seed "$seed" "${args[@]}" \
    <"$answers" 2>err
}

for seed in 1 2; do
  "$RAVOLIIGA_RETURNS_GAME" "$seed" "answers.$seed" >/dev/null || fail "returns_game $seed"
  want=$(awk -v s="$seed" '$1 == s { print $2 }' "$EXPECTED")
  [ -n "$want" ] || fail "no transcript sum for seed $seed in $EXPECTED"
  for envs in "LANG=fi_FI.UTF-8" "LANG=C.UTF-8" "" "LANG=C LANGUAGE=en" \
    "LANG=fi_FI.UTF-8 LANGUAGE=sv:de" "LC_ALL=fi_FI.UTF-8 LANG=en_US.UTF-8" \
    "LANG=en_GB.UTF-8 --lang=fi"; do
    read -r -a words <<<"$envs"
    got=$(play "answers.$seed" "$seed" "${words[@]}" | md5sum | cut -d' ' -f1)
    [ "$got" = "$want" ] || fail "seed $seed with '$envs': transcript $got, not $want as before"
  done
done

# English: the menu's question and the news, and no Finnish menu left; "n" for "e".
sed 's/^e$/n/' answers.1 >answers.en
for envs in "LANG=en_US.UTF-8" "LANG=fi_FI.UTF-8 LC_MESSAGES=en_GB.UTF-8" \
  "LANG=fi_FI.UTF-8 LANGUAGE=en" "LANG=fi_FI.UTF-8 --lang=en" "LANG=C --lang=en"; do
  read -r -a words <<<"$envs"
  play answers.en 1 "${words[@]}" >en.out
  status=$?
  [ "$status" = 0 ] || fail "'$envs': status $status: $(tail -n 2 err)"
  grep -q '^YOUR CHOICE, MANAGER\.\.\. ' en.out || fail "'$envs': no English menu"
  grep -q '^\*\*\*LEAGUE NEWS\*\*\*$' en.out || fail "'$envs': no English news"
  ! grep -q 'TEE VALINTASI' en.out || fail "'$envs': the Finnish menu is shown"
done

# The same game in both languages ends with the same figures on its last screen (the
# statistics of the game that is over).
play answers.1 1 LANG=fi_FI.UTF-8 >fi.out
figures() {
  awk '/^\f$/ { screen = "" } { screen = screen $0 "\n" } END { printf "%s", screen }' "$1" |
    grep -o '[0-9][0-9.]*'
}
[ -n "$(figures fi.out)" ] || fail "no figures on the last Finnish screen"
[ "$(figures fi.out)" = "$(figures en.out)" ] ||
  fail "the last screens differ: $(diff <(figures fi.out) <(figures en.out) | head -n 5)"

# --lang takes fi or en alone.
for bad in "--lang" "--lang sv" "--lang=EN" "--lang="; do
  # shellcheck disable=SC2086
  "$BIN" $bad </dev/null >out 2>err
  status=$?
  [ "$status" = 2 ] || fail "'$bad': exit status $status, not 2"
  grep -q -- '--lang' err || fail "'$bad': the message does not name --lang"
done
"$BIN" --help | grep -q -- '--lang fi|en' || fail "--help does not tell of --lang"
echo "language ok"

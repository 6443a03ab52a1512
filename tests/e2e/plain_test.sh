#!/usr/bin/env bash
# Without a terminal the game writes a plain transcript and reads lines; the command line
# takes --version and refuses what it does not know.
source "$(dirname "$0")/lib.sh" "$1"
cd "$WORK"

out=$("$BIN" --version) || fail "--version fails"
echo "$out" | grep -Eq '^ravoliiga [0-9]' || fail "--version says: $out"
echo "$out" | grep -q '^License GPLv3+: GNU GPL version 3 or later' || fail "--version has no licence: $out"

for args in "--bogus" "extra" "--seed" "--seed abc" "--seed 4294967296"; do
  # shellcheck disable=SC2086
  "$BIN" $args </dev/null >out 2>err
  status=$?
  [ "$status" = 2 ] || fail "'$args': exit status $status, not 2"
  [ -s err ] || fail "'$args': nothing said on standard error"
  [ ! -s out ] || fail "'$args': the game started"
done

# End of input at the first question, and after a few answers.
for answers in "" $'Manageri\n' $'Manageri\nHalli\n1\n'; do
  printf '%s' "$answers" | "$BIN" --seed 7 >out 2>err
  status=$?
  [ "$status" != 0 ] || fail "end of input after '$answers': exit status 0"
  grep -q . err || fail "end of input after '$answers': no message on standard error"
  grep -Eq "$PROMPT_RE" out || fail "end of input after '$answers': the first question was not written"
  if LC_ALL=C grep -q $'\e' out err; then
    fail "escape codes in the plain transcript after '$answers'"
  fi
done
echo "ok"

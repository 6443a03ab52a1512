#!/usr/bin/env bash
# The same start as startup_tmux.sh (a fresh 80 x 25 tmux pane, TERM=tmux-256color, the
# command run by the pane's shell, done when block symbols fill 23 rows), but the screen is
# read through one control-mode client (tmux -C) every 2 ms instead of a new capture-pane
# client every 5 ms plus that client's own start: startup_tmux.sh sees the screen only every
# 9 to 10 ms here, so that its figures come in steps of that size.
set -u
source "$(dirname "$0")/tmux_pane.sh"
# A write to a client that has gone fails instead of ending this script.
trap '' PIPE
coproc CLIENT { "${TM[@]}" -C attach -t S 2>/dev/null; }
exec {to_client}>&"${CLIENT[1]}"
exec {from_client}<&"${CLIENT[0]}"
# A pipe open for both reading and writing never has data: read -t on it waits without a
# process of its own (sleep would start one every 2 ms beside the command measured).
exec {nap}<> <(:)
# The captures, for at most 10 s; then, or when the client has gone, the server is ended,
# which ends the client's output (the server holds it) and so the reader below.
{
  for ((i = 0; i < 5000; i++)); do
    echo "capture-pane -p -t S" || break
    read -r -t 0.002 -u "$nap"
  done
  "${TM[@]}" kill-server >/dev/null 2>&1
} >&"$to_client" 2>/dev/null &
feeder=$!
# Each capture comes between %begin and %end; the pane's output (%output lines) is skipped.
LC_ALL=C awk -v symbol=$'\xe2\x96[\x80-\x9f]' '
    /^%begin / { inside = 1; rows = 0; next }
    /^%(end|error) / { inside = 0; if (rows >= 23) { found = 1; exit } next }
    inside && $0 ~ symbol { rows++ }
    END { exit !found }' <&"$from_client"
status=$?
kill "$feeder" 2>/dev/null
wait "$feeder" 2>/dev/null
echo kill-server >&"$to_client" 2>/dev/null
exec {to_client}>&-
wait "$CLIENT_PID" 2>/dev/null
exit "$status"

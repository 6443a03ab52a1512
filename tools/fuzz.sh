#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for SECONDS each, at most JOBS at a time.
#   tools/fuzz.sh BUILD SECONDS [JOBS]
# The corpus of each target grows in BUILD/fuzz-corpus/NAME, seeded from the files that
# fuzz/seeds/NAME.txt lists (a line starting with "-" there is an option for libFuzzer, such as
# -max_len=N; the default is -max_len=4096); a finding (crash, leak, timeout, out of memory) is kept in
# BUILD/fuzz-findings/NAME/ and makes the run fail. A summary line per target gives the
# runs, the time and the findings.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=$(readlink -f "$1")
SECONDS_EACH=$2
JOBS=${3:-1}
LOGS="$BUILD/fuzz-logs"
mkdir -p "$LOGS"

targets=()
for source in fuzz/*_fuzz.cpp; do
  targets+=("$(basename "$source" .cpp)")
done

run_one() {
  local name=$1 corpus="$BUILD/fuzz-corpus/$1" findings="$BUILD/fuzz-findings/$1" seed
  local options=(-max_len=4096)
  mkdir -p "$corpus" "$findings"
  if [ -f "fuzz/seeds/$name.txt" ]; then
    while read -r seed; do
      [[ -z "$seed" || "$seed" == \#* ]] && continue
      [[ "$seed" == -* ]] && { options+=("$seed"); continue; }
      seed=${seed//\$BUILD/$BUILD}
      [ -f "$seed" ] && cp "$seed" "$corpus/seed-$(basename "$seed")"
    done <"fuzz/seeds/$name.txt"
  fi
  "$BUILD/fuzz/$name" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 "${options[@]}" \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$LOGS/$name.log" 2>&1
  local status=$? runs found
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$LOGS/$name.log" | grep -o '[0-9]*$' | tail -1)
  found=$(find "$findings" -type f | wc -l)
  printf '%-22s %10s runs in %ss, %s findings, corpus %s files%s\n' "$name" "${runs:-?}" "$SECONDS_EACH" \
    "$found" "$(find "$corpus" -type f | wc -l)" "$( ((status != 0)) && echo ", FAILED (see $LOGS/$name.log)")"
  ((status == 0 && found == 0))
}

failed=0
pids=()
for name in "${targets[@]}"; do
  [ -x "$BUILD/fuzz/$name" ] || { echo "$name: not built in $BUILD" >&2; failed=1; continue; }
  run_one "$name" &
  pids+=($!)
  if ((${#pids[@]} >= JOBS)); then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
exit "$failed"

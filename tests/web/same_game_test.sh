#!/usr/bin/env bash
# The whole seeded game on the in-memory front end, built natively and to WebAssembly (run
# under Node): the same number of answers and the same digest of every prompt, for two seeds.
# Usage: same_game_test.sh NATIVE-GAMES-IN-MEMORY WASM-GAMES-IN-MEMORY.js
set -euo pipefail
native=$1
wasm=$2
[ -f "$wasm" ] || { echo "FAIL: no $wasm (make web builds it)"; exit 1; }
for seed in 1 2; do
  a=$("$native" "$seed" 1 | sed 's/.*; //')
  # Node 20 would fetch the .wasm by URL, which a file path is not.
  flag=$(node --no-experimental-fetch -e 0 2>/dev/null && echo --no-experimental-fetch || true)
  b=$(node $flag "$wasm" "$seed" 1 | sed 's/.*; //')
  echo "seed $seed: native: $a; WebAssembly: $b"
  case $a in *answers*) ;; *) echo "FAIL: the native game printed no digest"; exit 1 ;; esac
  [ "$a" = "$b" ] || { echo "FAIL: seed $seed: the two builds played different games"; exit 1; }
done

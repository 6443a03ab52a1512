#!/usr/bin/env bash
# Every `#include "..."` under src/ points down the list of rooms below, or stays in its own
# room. The subsystems share a level: one of them may include another only where its file
# says so in a line of its own, "// Calls into ROOM/: why", near its top.
# Usage: check-layers.sh [SRC]   (SRC defaults to the src/ folder beside this script's)
set -euo pipefail
SRC=${1:-"$(dirname "$0")/../src"}

# The rooms from the bottom up; rooms on one line are one level.
LEVELS=(
  "platform"                               # screen, console, numbers, randomness, files, plain and in-memory front ends
  "state"                                  # the game state record
  "game"                                   # the Game context every screen takes
  "screens"                                # the screens several subsystems share
  "season postseason actions events extras" # the subsystems; extras: help, hall of fame
  "shell"                                  # start-up, main menu, main loop
  "save"                                   # the save file, its writer, the answer log, resuming
  "platform/term platform/web"             # the terminal front end, made by main() alone; the page's front end and program
  "main.cpp"                               # the program
)

declare -A level_of
for i in "${!LEVELS[@]}"; do
  for room in ${LEVELS[$i]}; do level_of[$room]=$i; done
done

room_of_file() { # PATH-UNDER-SRC
  case $1 in
    platform/term/*) echo platform/term ;;
    platform/web/*) echo platform/web ;;
    */*) echo "${1%%/*}" ;;
    *) echo "$1" ;;
  esac
}
room_of_include() { # INCLUDED-PATH
  case $1 in
    platform/term/*) echo platform/term ;;
    platform/web/*) echo platform/web ;;
    */*) echo "${1%%/*}" ;;
    *) echo "" ;;  # beside the including file
  esac
}

faults=0
while IFS= read -r -d '' path; do
  rel=${path#"$SRC"/}
  from=$(room_of_file "$rel")
  if [ -z "${level_of[$from]+set}" ]; then
    echo "$rel: the room '$from' is not in the list of rooms (tools/check-layers.sh)"
    faults=$((faults + 1))
    continue
  fi
  while IFS=: read -r line target; do
    to=$(room_of_include "$target")
    [ -z "$to" ] || [ "$to" = "$from" ] && continue
    if [ -z "${level_of[$to]+set}" ]; then
      echo "$rel:$line: includes \"$target\" from '$to', which is not a room"
    elif ((level_of[$to] < level_of[$from])); then
      continue
    elif ((level_of[$to] == level_of[$from])) && grep -q "^// Calls into $to/: " "$path"; then
      continue
    elif ((level_of[$to] == level_of[$from])); then
      echo "$rel:$line: includes \"$target\" from its neighbour '$to' without a \"// Calls into $to/: ...\" line"
    else
      echo "$rel:$line: includes \"$target\" from '$to', a room above '$from'"
    fi
    faults=$((faults + 1))
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$path" |
           sed -E 's/^([0-9]+):[^"]*"([^"]+)".*/\1:\2/')
done < <(find "$SRC" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if ((faults > 0)); then
  echo "check-layers: $faults include(s) point up or sideways"
  exit 1
fi
echo "check-layers: every include points down"

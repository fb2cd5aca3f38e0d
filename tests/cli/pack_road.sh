#!/usr/bin/env bash
# Plays a run of the classic pack's rooms back to back as a player goes: each room's solution script, then a
# tap on its exit (the room's object named Exit), and the next room must be the one on screen. Usage: pack_road.sh GAME SOLUTIONS FIRST LAST [WxH]
# (the screen size, 540x960 when not given)
set -u
game=$1; solutions=$2; first=$3; last=$4; size=${5:-540x960}
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
export XDG_CACHE_HOME="$dir/cache" # the picture cache goes with the folder
road="$dir/road.txt"
: >"$road"
for ((n = first; n <= last; n++)); do
  script=$(printf '%s/room%03d.txt' "$solutions" "$n")
  [ -f "$script" ] || { echo "no solution script for room $n"; exit 1; }
  echo "# room $n" >>"$road"
  cat "$script" >>"$road"
  echo >>"$road"
  # A script that does not end by going through its exit is followed by a tap on it.
  lastline=$(grep -v '^\s*\(#\|$\)' "$script" | tail -1)
  case "$lastline" in
    tap*Exit*) ;;
    *) printf 'wait 1.5\ntap Exit\n' >>"$road" ;;
  esac
  if ((n < last)); then
    printf 'wait 2.5\nexpect room classic:%d\n' $((n + 1)) >>"$road"
  fi
done
"$game" --headless --size "$size" --store "$dir/store" --room "classic:$first" --script "$road"

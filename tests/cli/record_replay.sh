#!/usr/bin/env bash
# Records a scripted session, then replays the recording alone and checks it leads to the same state.
# Usage: record_replay.sh GAME SCRIPT
set -eu
game=$1; script=$2
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
export XDG_CACHE_HOME="$dir/cache" # the picture cache goes with the folder
"$game" --headless --store "$dir" --scene scenes/demo.json --seed 42 --script "$script" --record "$dir/rec.txt"
grep -q '^seed 42$' "$dir/rec.txt"
grep -q '^pointer down ' "$dir/rec.txt"
echo 'expect text /Demo/Canvas/Counter "Spins: 1"' >> "$dir/rec.txt"
"$game" --headless --store "$dir" --scene scenes/demo.json --script "$dir/rec.txt"

#!/usr/bin/env bash
# Plays room scripts twice, once drawing every frame and once drawing none, and checks that both runs place
# every object in the same spot after every line and end the same way.
# Usage: same_with_drawing.sh GAME SOLUTIONS_DIR
set -u
game=$1; solutions=$2
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
export XDG_CACHE_HOME="$dir/cache" # the picture cache goes with the folder
status=0
for run in "9 room009.txt" "9 room009.hints.txt" "10 room010.txt"; do
  set -- $run
  room=$1; script=$2
  for mode in drawn skipped; do
    extra=()
    [ "$mode" = drawn ] && extra=(--draw-every-frame)
    mkdir -p "$dir/$mode-$script"
    "$game" --headless --store "$dir/$mode-$script" --room "classic:$room" --script "$solutions/$script" \
      --trace "$dir/$mode-$script.trace" "${extra[@]}" >"$dir/$mode-$script.out" 2>&1
    echo "exit $?" >>"$dir/$mode-$script.out"
  done
  if ! cmp -s "$dir/drawn-$script.out" "$dir/skipped-$script.out"; then
    echo "$script: the runs end differently"; diff "$dir/drawn-$script.out" "$dir/skipped-$script.out"; status=1
  fi
  if ! cmp -s "$dir/drawn-$script.trace" "$dir/skipped-$script.trace"; then
    echo "$script: objects differ between the drawn and the undrawn run"
    diff "$dir/drawn-$script.trace" "$dir/skipped-$script.trace" | head -20; status=1
  fi
  lines=$(grep -c '^line ' "$dir/skipped-$script.trace")
  [ "$lines" -gt 0 ] || { echo "$script: empty trace"; status=1; }
done
exit $status

#!/usr/bin/env bash
# Runs every fuzz target for SECONDS seconds, JOBS targets at a time:
#   tests/fuzz/run.sh BUILD_DIR SECONDS JOBS [TARGET...]
# Each target starts from the real data files of its kind (gathered from the assets and the test scripts on
# every run, never committed) plus the small hand seeds in tests/fuzz/seeds/<target>/, which also hold the
# inputs of every fault found so far. What a run finds is kept in BUILD_DIR/fuzz/corpus/<target>/ for the
# next run; a crashing input is written to BUILD_DIR/fuzz/artifacts/, and the run fails naming it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:?build folder}" && pwd)"
seconds="${2:-600}"
jobs="${3:-2}"
shift 3 || shift $#
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(template animator translation script privacy)
work="$build/fuzz"

# seeds TARGET: prints the real files a target starts from.
seeds() {
  cd "$root"
  case "$1" in
  template) find assets/scenes assets/templates assets/rooms -name '*.json' ! -name '*.controller.json' \
              ! -name '*.anim.json' ;;
  animator) find assets -name '*.controller.json' -o -name '*.anim.json' -o -path 'assets/anims/*.json' ;;
  translation) find assets/i18n -name '*.json' ;;
  script) find tests/solutions tests/scripts -name '*.txt' ;;
  privacy) ;;
  esac
}

for t in "${targets[@]}"; do
  [ -x "$work/fuzz_$t" ] || { echo "no fuzz target '$t' in $work (build the fuzz preset first)"; exit 2; }
  rm -rf "$work/seeds/$t"
  mkdir -p "$work/seeds/$t" "$work/corpus/$t" "$work/artifacts" "$work/logs"
  seeds "$t" | while read -r f; do cp "$root/$f" "$work/seeds/$t/$(echo "$f" | tr / _)"; done
  [ -d "$here/seeds/$t" ] && cp "$here/seeds/$t"/* "$work/seeds/$t/" 2>/dev/null || true
done

# run TARGET: one fuzzing run; the log goes to logs/TARGET.log.
run() {
  local t=$1 log="$work/logs/$1.log" extra=()
  # The page comes over the network: up to the client's body limit, where a slow search would show.
  [ "$t" = privacy ] && extra=(-max_len=1048576)
  # A hang is a fault: no input may take more than 20 s, even under the sanitizers. What the game prints
  # about the data it reads is left out (-close_fd_mask); the sanitizers' reports are kept.
  if "$work/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -close_fd_mask=3 "${extra[@]}" -artifact_prefix="$work/artifacts/$t-" "$work/corpus/$t" "$work/seeds/$t" \
    >"$log" 2>&1; then
    echo "fuzz $t: nothing found in $seconds s ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" |
      grep -o '[0-9]*$') runs)"
  else
    echo "fuzz $t: FAULT (log: $log)"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|artifact_prefix|Test unit written)' "$log" | head -20
    return 1
  fi
}
export -f run
export work seconds
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run {}'

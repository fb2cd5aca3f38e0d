#!/usr/bin/env bash
# Runs a command and checks its exit status and that its output matches every given pattern.
# Usage: expect_exit.sh STATUS PATTERN... -- COMMAND...
set -u
want=$1; shift
patterns=()
while [ "$1" != "--" ]; do patterns+=("$1"); shift; done
shift
out=$("$@" 2>&1); got=$?
if [ "$got" != "$want" ]; then echo "exit status $got, expected $want"; echo "$out"; exit 1; fi
for p in "${patterns[@]}"; do
  if ! grep -qE -- "$p" <<<"$out"; then echo "output lacks: $p"; echo "$out"; exit 1; fi
done
exit 0

#!/usr/bin/env bash
# Runs the game with a new, empty store folder (removed afterwards): with_fresh_store.sh GAME ARGS...
set -u
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
export XDG_CACHE_HOME="$dir/cache" # the picture cache goes with the folder
"$@" --store "$dir"

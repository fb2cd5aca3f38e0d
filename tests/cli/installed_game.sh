#!/usr/bin/env bash
# Installs the build into a new, empty prefix and plays a room's solution with the installed game from another
# working folder, as a player's machine would run it: installed_game.sh BUILD_DIR ROOM SCRIPT
# Checks the layout too: the binary, the desktop entry, the icon, and an asset root whose manifest lists exactly
# the files it holds.
set -euo pipefail
build=$1 room=$2 script=$3
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
prefix="$dir/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "installed game: $*"; exit 1; }
[ -x "$prefix/bin/vaultrush" ] || fail "no bin/vaultrush"
[ -f "$prefix/share/applications/vaultrush.desktop" ] || fail "no desktop entry"
[ -f "$prefix/share/icons/hicolor/scalable/apps/vaultrush.svg" ] || fail "no icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/vaultrush.desktop"
fi
assets="$prefix/share/vaultrush/assets"
[ -f "$assets/manifest.txt" ] || fail "no asset manifest"
(cd "$assets" && find . -type f ! -name manifest.txt -printf '%P\n' | LC_ALL=C sort) >"$dir/found"
LC_ALL=C sort "$assets/manifest.txt" >"$dir/listed"
diff -u "$dir/listed" "$dir/found" >"$dir/diff" || { cat "$dir/diff"; fail "the manifest does not list the installed assets"; }
# Nothing points the game at the build's assets: it finds its own beside the installed binary.
mkdir "$dir/work"
cd "$dir/work"
env -u VR_ASSETS "$prefix/bin/vaultrush" --headless --room "$room" --script "$script" --store "$dir/store"

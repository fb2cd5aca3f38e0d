#!/usr/bin/env bash
# Installs what the 64-bit ARM cross build needs (make test-arm64): Debian's cross compilers, qemu's user-mode
# emulator and the game's libraries for arm64 beside the build machine's (multiarch).
#
#   scripts/setup-arm64.sh [--allow-upgrades]
#
# An arm64 library must be the same version as its amd64 copy. The script first asks apt what it would do
# (apt-get -s) and never lets it remove a package; where an installed amd64 library is older than Debian's
# current update, it asks for the arm64 copy at the installed version when the archive still has it, and
# otherwise stops and lists the amd64 packages that would be upgraded (--allow-upgrades lets it go ahead).
set -euo pipefail
allow_upgrades=0
[ "${1:-}" = "--allow-upgrades" ] && allow_upgrades=1

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# JACK comes in two flavours that exclude each other; the arm64 one follows the build machine's, so apt never
# swaps the amd64 development package out from under the desktop build.
jack=libjack-jackd2-dev
installed libjack-dev:amd64 && jack=libjack-dev

packages=(
  crossbuild-essential-arm64 qemu-user-static
  libsdl2-dev:arm64 libsdl2-image-dev:arm64 libsdl2-ttf-dev:arm64 libsdl2-mixer-dev:arm64 "$jack:arm64"
  libbox2d-dev:arm64 libsqlite3-dev:arm64 libcurl4-openssl-dev:arm64 libfmt-dev:arm64 libgtest-dev:arm64
  nlohmann-json3-dev
)
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  echo "Adding the arm64 architecture to dpkg"
  $sudo dpkg --add-architecture arm64
  $sudo apt-get update -qq
fi

# Plans the install until no amd64 package needs an upgrade that a pinned arm64 version can avoid.
pins=()
for _ in 1 2 3 4 5 6 7 8; do
  plan=$(apt-get -s install --no-install-recommends "${missing[@]}" "${pins[@]}" 2>&1) || {
    echo "$plan" >&2
    echo "setup-arm64: apt cannot install the arm64 packages beside the amd64 ones (see above)" >&2
    exit 1
  }
  if grep -q '^Remv' <<<"$plan"; then
    grep '^Remv' <<<"$plan" >&2
    echo "setup-arm64: refusing: apt would remove the packages above" >&2
    exit 1
  fi
  upgrades=$(sed -n 's/^Inst \([^ :]*\) \[\([^]]*\)\] .*/\1 \2/p' <<<"$plan")
  [ -z "$upgrades" ] && break
  added=0
  while read -r name old; do
    grep -q "^Inst $name:arm64 " <<<"$plan" || continue
    [[ " ${pins[*]} " == *" $name:arm64=$old "* ]] && continue
    if apt-cache madison "$name:arm64" | awk -F'|' '{gsub(/ /, "", $2); print $2}' | grep -qxF "$old"; then
      pins+=("$name:arm64=$old")
      added=1
    fi
  done <<<"$upgrades"
  [ $added -eq 0 ] && break
done
if [ -n "$upgrades" ] && [ $allow_upgrades -eq 0 ]; then
  echo "setup-arm64: these amd64 packages are older than their arm64 copies in Debian's archive and would be"
  echo "upgraded (installed version first):"
  sed 's/^/  /' <<<"$upgrades"
  echo "Run 'apt-get upgrade' first, or scripts/setup-arm64.sh --allow-upgrades to upgrade them with the install."
  exit 1
fi
echo "Installing: ${missing[*]} ${pins[*]}"
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" "${pins[@]}"

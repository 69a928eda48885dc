#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing.
# Installing needs root: an ordinary user goes through sudo, and without sudo
# the script stops and names the command to run as root.
set -euo pipefail
packages=(cmake make g++ qt6-base-dev qt6-base-private-dev libpulse-dev pkgconf libgl-dev fonts-dejavu-core iproute2 util-linux poppler-utils pulseaudio pulseaudio-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Missing packages; run as root: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo "${as_root[@]}")
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

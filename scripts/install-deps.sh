#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the run command need; quick when all are there.
set -euo pipefail

packages=(build-essential cmake pkg-config libsdl1.2-dev libgtest-dev libgmock-dev libbenchmark-dev
          libfreetype-dev nettle-dev libc-ares-dev fonts-dejavu-core xvfb xauth nftables)

missing=()
for p in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then
    sudo=(sudo)
  else
    echo "install-deps: run as root (or install sudo) to install: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

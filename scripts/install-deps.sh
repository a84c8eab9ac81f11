#!/usr/bin/env bash
# Installs what building, running and testing natcomp needs (Debian/Ubuntu).
set -euo pipefail
packages=(g++ cmake ninja-build libgtest-dev qt6-base-dev qt6-svg-dev xvfb xauth
          libbenchmark-dev
          libeigen3-dev
          rapidjson-dev
          calculix-ccx
          fonts-arphic-ukai fonts-arphic-uming fonts-wqy-microhei
          fonts-liberation2
          fonts-dejavu-core
          qt6-translations-l10n
          dpkg-dev
          file
          desktop-file-utils
          appstream
          fonts-dejavu-core
          poppler-utils
          clang
          libclang-rt-dev
          clang-format
          shellcheck
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs what building, running and testing Morvane needs on Debian 12 (as root).
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
  qt6-translations-l10n adwaita-icon-theme fonts-ipafont-gothic
  clang libclang-rt-14-dev clang-format ccache
  # The translation tools (lupdate, lrelease) and their CMake package.
  qt6-l10n-tools qt6-tools-dev
  # mGBA's library, which the code doctor's decryption is checked against.
  libmgba-dev
  # The manual page, the Debian package and the checks of the installed desktop files.
  help2man dpkg-dev file desktop-file-utils appstream shared-mime-info libglib2.0-bin
  # scripts/render_icons.sh
  librsvg2-bin
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

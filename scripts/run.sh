#!/usr/bin/env bash
# Installs what is missing, builds Morvane and starts the editor; arguments go to the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target morvane morvane-cli
exec ./build/src/gui/morvane "$@"

#!/usr/bin/env bash
# Checks that every C++ file of ours is formatted as .clang-format says, and prints the
# difference for each file that is not. `scripts/check_format.sh --fix` formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
  'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
if [[ "${1:-}" == --fix ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
bad=0
for f in "${files[@]}"; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "Not formatted: $f"
    diff -u "$f" <(clang-format "$f") | sed -n '3,40p' || true
    bad=1
  fi
done
if ((bad)); then
  echo "Run scripts/check_format.sh --fix to format them."
  exit 1
fi
echo "Formatting: ${#files[@]} files as .clang-format says."

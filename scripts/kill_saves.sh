#!/usr/bin/env bash
# Kills `morvane-cli convert` with SIGKILL at random moments while it saves a list over an
# old one, then reports what the folder holds: the saved list must be whole (old or new) and
# nothing else may be left beside it.
#   scripts/kill_saves.sh [morvane-cli] [rounds]
set -euo pipefail

cli=${1:-build/src/cli/morvane-cli}
rounds=${2:-100}
dir=$(mktemp -d)
trap 'find "$dir" -mindepth 1 -not -name new.clt -not -name old.clt -not -name out.clt -printf "left: %f %s bytes\n" >&2; rm -rf "$dir"' EXIT

printf '02000000:ff\n03000000:01\n' | "$cli" enter "$dir/new.clt"
printf '02000000:00\n' | "$cli" enter "$dir/old.clt"
cp "$dir/old.clt" "$dir/out.clt"

# One save takes a few milliseconds, most of it in fsync: the kills spread over 0-20 ms.
killed=0
for ((i = 0; i < rounds; i++)); do
  "$cli" convert "$dir/new.clt" "$dir/out.clt" >/dev/null 2>&1 &
  pid=$!
  sleep "0.0$(printf '%02d' $((RANDOM % 20)))$((RANDOM % 10))"
  if kill -KILL "$pid" 2>/dev/null; then killed=$((killed + 1)); fi
  wait "$pid" 2>/dev/null || true
  if ! cmp -s "$dir/out.clt" "$dir/new.clt" && ! cmp -s "$dir/out.clt" "$dir/old.clt"; then
    echo "round $i: out.clt is neither the old nor the new list" >&2
    exit 1
  fi
done

left=$(find "$dir" -mindepth 1 -not -name new.clt -not -name old.clt -not -name out.clt | wc -l)
echo "rounds: $rounds, killed while running: $killed, files left behind: $left"

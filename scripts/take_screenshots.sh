#!/usr/bin/env bash
# Takes the manual's screenshots (docs/help/images/) from the real editor under a virtual X
# server, so that they can be remade after the windows change:
#   bash scripts/take_screenshots.sh [BUILD_FOLDER]   (default: build)
# Needs xvfb, xdotool and imagemagick; the editor and morvane-cli must be built. The editor
# runs with a fresh settings folder and a small sample list, so the pictures do not depend on
# this machine's settings.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
editor=$build/src/gui/morvane
cli=$build/src/cli/morvane-cli
out=docs/help/images
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb xdotool imagemagick)"; exit 1; }
done
[[ -x $editor && -x $cli ]] || { echo "build the editor first: cmake --build $build"; exit 1; }

work=$(mktemp -d)
display=
editor_pid=
xvfb_pid=
cleanup() {
  [[ -n $editor_pid ]] && kill "$editor_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The first free display from :90 on.
for n in $(seq 90 99); do
  if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=:$n; break; fi
done
[[ -n $display ]] || { echo "no free X display"; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# The sample list: codes and comments as a web page gives them.
cat >"$work/codes.txt" <<'CODES'
HP 最大
02000100:03E7
MP 最大
02000104:03E7
所持金 999999
0200A2C0:000F423F
アイテム全種
A9873144203A53CE
エンカウントなし
03001234:00
経験値 2倍
82003456 0002
CODES
"$cli" enter --combined "$work/sample.clt" <"$work/codes.txt"
"$cli" edit "$work/sample.clt" "$work/sample.clt" -e "select 5" -e off >/dev/null

"$editor" --data-dir "$work/data" "$work/sample.clt" >/dev/null 2>&1 &
editor_pid=$!
main=
for _ in $(seq 100); do
  main=$(xdotool search --onlyvisible --name '^Morvane' 2>/dev/null | head -1) && [[ -n $main ]] && break
  sleep 0.1
done
[[ -n $main ]] || { echo "the editor did not show its window"; exit 1; }
sleep 1

# One window by its title, captured alone.
shoot_window() {  # NAME TITLE
  local id
  id=$(xdotool search --onlyvisible --name "$2" | tail -1)
  import -window "$id" "$out/$1.png"
}
# The whole screen, trimmed to what is on it (the main window with an open menu).
shoot_screen() {  # NAME
  import -window root png:- | convert - -trim +repage "$out/$1.png"
}
# Without a window manager the keyboard follows the pointer: it rests on the main window's
# menu bar, beside the menus and above the tool windows.
eval "$(xdotool getwindowgeometry --shell "$main")"
rest() { xdotool mousemove $((X + WIDTH - 20)) $((Y + 8)); }
keys() { rest; xdotool windowfocus "$main"; xdotool key --delay 120 "$@"; sleep 0.6; }

mkdir -p "$out"
rest
shoot_window main-window '^Morvane'
# The README shows the same window.
cp "$out/main-window.png" docs/screenshot.png
for menu in f:menu-file e:menu-edit c:menu-settings t:menu-tools h:menu-help; do
  keys "alt+${menu%%:*}"
  shoot_screen "${menu#*:}"
  keys Escape
done
keys alt+e Return  # the grid submenu
shoot_screen menu-edit-grid
keys Escape Escape
# The grid's right-button menu, over the third row.
xdotool mousemove $((X + 200)) $((Y + 90)) click 3
sleep 0.6
shoot_screen grid-popup
keys Escape

# The tool windows, each by its menu item; one is closed before the next opens.
for tool in "a:add-form:^\+hコード生成" "r:radix-transform:^基数変換" \
            "t:cheat-type-transform:^コードタイプ変更" "s:search-data-input-form:^改造コードの検索結果入力支援"; do
  IFS=: read -r key name title <<<"$tool"
  keys alt+t "$key"
  sleep 0.5
  shoot_window "$name" "$title"
  xdotool search --onlyvisible --name "$title" windowunmap
  sleep 0.3
done

# The enlarged code box, from the "W" button beside the code box.
xdotool mousemove $((X + 529)) $((Y + 268)) click 1
sleep 0.8
shoot_window code-memo-form '^コード$'
xdotool search --onlyvisible --name '^コード$' windowunmap
sleep 0.3

# The version box.
keys alt+h v
shoot_screen about-box
keys Return
echo "screenshots written to $out"

#!/usr/bin/env bash
# The installed program as a desktop sees it, from both routes: the Debian package that
# `cpack -G DEB` makes (unpacked with dpkg-deb -x) and `cmake --install --strip` into a
# scratch prefix. Checks the files are where the desktop looks, the desktop entry and the
# metainfo validate (desktop-file-validate must print nothing at all), the file type is told
# by name and by content, no file holds a folder of this machine's build, and the installed
# programs keep their files in the per-user folder.
#   check_install.sh BUILD_FOLDER SOURCE_FOLDER
# Exits 77 (skipped) when a tool is missing, except under CI, where that fails.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
app_id=$(sed -n 's/^MORVANE_APP_ID:[A-Z]*=//p' "$build/CMakeCache.txt")
[[ -n $app_id ]] || app_id=$(grep -o 'set(MORVANE_APP_ID [^)]*' "$source/CMakeLists.txt" | cut -d' ' -f2)

for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli update-mime-database gio; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing (bash scripts/setup.sh installs it)"
    [[ -n ${CI:-} ]] && exit 1
    exit 77
  fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The package, built into the scratch folder so that the build folder keeps only the user's.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/pkg" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; exit 1; }
debs=("$scratch"/pkg/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "expected one .deb: ${debs[*]}"; exit 1; }
dpkg-deb -x "${debs[0]}" "$scratch/deb"
fields=$(dpkg-deb -f "${debs[0]}" Package Section Depends Maintainer)
for want in "Package: morvane" "Section: utils" "fonts-ipafont-gothic" "xdg-utils" "libqt6widgets6" "Maintainer: "; do
  grep -qF "$want" <<<"$fields" || fail "package control lacks \"$want\""
done

cmake --install "$build" --prefix "$scratch/prefix" --strip >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log"; exit 1; }

check_root() {  # ROOT (the folder holding bin/ and share/) KIND
  local root=$1 kind=$2 share=$1/share
  echo "== $kind"
  for file in bin/morvane bin/morvane-cli share/morvane/installed \
      "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
      "share/mime/packages/$app_id.xml" share/morvane/help/ja/index.html \
      share/morvane/help/en/index.html \
      "share/icons/hicolor/48x48/apps/$app_id.png" "share/icons/hicolor/256x256/apps/$app_id.png" \
      share/icons/hicolor/48x48/mimetypes/application-x-vba-cheat-list.png \
      share/icons/hicolor/256x256/mimetypes/application-x-vba-cheat-list.png; do
    [[ -f $root/$file ]] || fail "$kind: $file is missing"
  done
  if command -v help2man >/dev/null; then
    [[ -f $root/share/man/man1/morvane-cli.1 ]] || fail "$kind: the manual page is missing"
  fi

  local said
  said=$(desktop-file-validate "$share/applications/$app_id.desktop" 2>&1) || true
  [[ -z $said ]] || fail "$kind: desktop-file-validate: $said"
  appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >"$scratch/as.log" 2>&1 ||
    { cat "$scratch/as.log"; fail "$kind: appstreamcli validate"; }

  # No folder of this build in any installed file: the programs find share/morvane/ from
  # where they are.
  local leaked
  leaked=$(grep -rlF -e "$build" -e "$source" "$root" || true)
  [[ -z $leaked ]] || fail "$kind: build folders named in: $leaked"

  # The file type, against this root's MIME package alone and beside the system's types.
  local mime=$scratch/mime-$kind
  mkdir -p "$mime/mime/packages" "$scratch/home-$kind"
  cp "$share/mime/packages/$app_id.xml" "$mime/mime/packages/"
  [[ -d /usr/share/mime/packages ]] && cp /usr/share/mime/packages/freedesktop.org.xml "$mime/mime/packages/" 2>/dev/null || true
  update-mime-database "$mime/mime" >/dev/null 2>&1
  local files=$scratch/files-$kind
  mkdir -p "$files"
  printf '\001\000\000\000\000\000\000\000\005\000\000\000' >"$files/list.clt"
  cp "$files/list.clt" "$files/LIST.CLT"
  cp "$files/list.clt" "$files/noending"
  printf '\001\000\000\000\001\000\000\000\177\000\000\000' >"$files/noending-1.8b"
  printf '\002\000\000\000\000\000\000\000\005\000\000\000' >"$files/version2"
  printf '\001\000\000\000\000\000\000\000\200\000\000\000' >"$files/count128"
  printf '\001\000\000\000\002\000\000\000\005\000\000\000' >"$files/type2"
  local name want got
  for name in list.clt:yes LIST.CLT:yes noending:yes noending-1.8b:yes version2:no \
      count128:no type2:no; do
    want=${name#*:}
    name=${name%%:*}
    got=$(XDG_DATA_HOME=$scratch/home-$kind XDG_DATA_DIRS=$mime gio info -a standard::content-type "$files/$name" |
      sed -n 's/.*standard::content-type: //p')
    if [[ $want == yes && $got != application/x-vba-cheat-list ]] ||
       [[ $want == no && $got == application/x-vba-cheat-list ]]; then
      fail "$kind: $name is $got"
    fi
  done

  # The installed programs keep their files in $XDG_CONFIG_HOME/morvane, never beside them.
  local config=$scratch/config-$kind
  XDG_CONFIG_HOME=$config "$root/bin/morvane-cli" emu read >/dev/null 2>&1 || true
  [[ -f $config/morvane/VbaAddress.dat ]] || fail "$kind: morvane-cli did not use \$XDG_CONFIG_HOME/morvane"
  XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=offscreen timeout 10 "$root/bin/morvane" >/dev/null 2>&1 &
  local editor=$!
  for _ in $(seq 100); do [[ -f $config/morvane/config.cfg ]] && break; sleep 0.1; done
  kill "$editor" 2>/dev/null || true
  wait "$editor" 2>/dev/null || true
  [[ -f $config/morvane/config.cfg ]] || fail "$kind: the editor did not use \$XDG_CONFIG_HOME/morvane"
  [[ ! -e $root/bin/config.cfg ]] || fail "$kind: the editor wrote beside its executable"
}

check_root "$scratch/deb/usr" package
# Packages leave the caches to the system's triggers; a plain install refreshes its own.
for cache in share/mime/mime.cache share/applications/mimeinfo.cache; do
  [[ ! -e $scratch/deb/usr/$cache ]] || fail "package: holds $cache"
  [[ -e $scratch/prefix/$cache ]] || fail "install: $cache was not made"
done
check_root "$scratch/prefix" install

if ((failures)); then
  echo "$failures packaging check(s) failed"
  exit 1
fi
echo "packaging checks passed"

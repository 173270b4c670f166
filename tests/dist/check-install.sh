#!/usr/bin/env bash
# Installs the game as a player would get it, into throwaway places, and checks what lands where:
#   1. `cmake --install` into a fresh prefix: the binary, the content, the menu entry, the icons and
#      the metainfo in their freedesktop places, both validators accept them, and the installed binary
#      runs from there and finds its content with no --content-dir;
#   2. the CPack Debian package: its name and dependencies, the same files under /usr, the unpacked
#      binary runs, and dpkg installs it into a throwaway root and removes it leaving nothing behind.
# Usage: check-install.sh BUILD_DIR APP_ID "ICON_SIZES"; needs no root.
set -euo pipefail
build=$1
id=$2
read -r -a sizes <<<"$3"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
report() {
  echo "install: $1" >&2
  failures=$((failures + 1))
}

# The width and height a PNG's header declares, as "WxH".
png_size() {
  local words
  read -r -a words < <(od -An -tu1 -j16 -N8 "$1" 2>/dev/null) || true
  [ "${#words[@]}" -eq 8 ] || { echo "unreadable"; return; }
  echo "$(((words[2] << 8) | words[3]))x$(((words[6] << 8) | words[7]))"
}

# The files every installed tree holds, below its prefix.
check_tree() {
  local root=$1 where=$2 size file
  for file in bin/tallorder share/tall-order/content/configuration.json \
              share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
              share/icons/hicolor/scalable/apps/$id.svg share/doc/tall-order/copyright; do
    [ -f "$root/$file" ] || report "$where: $file is missing"
  done
  for size in "${sizes[@]}"; do
    file=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$file" ]; then
      report "$where: the ${size}x${size} icon is missing"
    elif [ "$(png_size "$file")" != "${size}x${size}" ]; then
      report "$where: the ${size}x${size} icon is $(png_size "$file")"
    fi
  done
}

# The installed binary runs from its tree and reads the installed content (economy-table reads it).
check_runs() {
  local root=$1 where=$2 version table
  version=$("$root/bin/tallorder" --version) || report "$where: tallorder --version failed"
  table=$(cd "$scratch" && "$root/bin/tallorder" economy-table kitchen 2>&1) ||
    report "$where: economy-table failed: $table"
  echo "$version"
}

# 1. cmake --install into a fresh prefix.
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
check_tree "$prefix" "cmake --install"
version=$(check_runs "$prefix" "cmake --install")

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
# Each validator's findings are shown when it rejects a file (appstreamcli fails on warnings too).
said=$(desktop-file-validate "$desktop" 2>&1) || report "desktop-file-validate rejects $id.desktop: $said"
said=$(appstreamcli validate --no-net "$metainfo" 2>&1) || report "appstreamcli rejects $id.metainfo.xml: $said"

# The three files name each other, the binary and the version as they are installed.
[ "$(sed -n 's/^Exec=//p' "$desktop")" = tallorder ] || report "the menu entry does not start tallorder"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || report "the menu entry's icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  report "the metainfo does not launch $id.desktop"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
[ "$version" = "tallorder $newest" ] || [ "$version" = "$newest" ] ||
  report "the metainfo's newest release is $newest, the binary says $version"
for shot in $(grep -o 'docs/gallery/[^<]*\.png' "$metainfo"); do
  [ -f "$(dirname "$0")/../../$shot" ] || report "the metainfo shows $shot, which is not in the repository"
done

# 2. The Debian package, built by CPack into the scratch folder.
said=$(cd "$build" && cpack -B "$scratch/package" 2>&1) || report "cpack failed: $said"
deb=$(find "$scratch/package" -maxdepth 1 -name 'tall-order_*.deb' | head -n1)
if [ -z "$deb" ]; then
  report "cpack made no tall-order_*.deb"
else
  [ "$(dpkg-deb -f "$deb" Package)" = tall-order ] || report "the package is not named tall-order"
  depends=$(dpkg-deb -f "$deb" Depends)
  for needed in libsdl2 libsdl2-ttf libsdl2-image libsqlite3 libcurl fonts-dejavu-core; do
    [[ $depends == *"$needed"* ]] || report "the package does not depend on $needed ($depends)"
  done
  listing=$(dpkg-deb --contents "$deb")
  [[ $listing == *" ./usr/bin/tallorder"* ]] || report "the package holds no ./usr/bin/tallorder"
  unpacked=$scratch/unpacked
  dpkg-deb -x "$deb" "$unpacked"
  check_tree "$unpacked/usr" "the package"
  check_runs "$unpacked/usr" "the package" >/dev/null

  # dpkg installs it into an empty root and removes it again; only dpkg's own records stay.
  root=$scratch/root
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
  touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
  # dpkg looks for ldconfig and start-stop-daemon on the PATH, which for a user has no sbin folders.
  dpkg_here=(env PATH="$PATH:/usr/sbin:/sbin" dpkg --root="$root" --log=/dev/null --force-not-root --force-depends
             --force-script-chrootless)
  said=$("${dpkg_here[@]}" --install "$deb" 2>&1) || report "dpkg could not install the package: $said"
  check_tree "$root/usr" "dpkg --install"
  said=$("${dpkg_here[@]}" --purge tall-order 2>&1) || report "dpkg could not remove the package: $said"
  left=$(cd "$root" && find . -mindepth 1 -not -path './var/lib/dpkg*' -not -path ./var -not -path ./var/lib)
  [ -z "$left" ] || report "removing the package left $left"
fi

if [ "$failures" -gt 0 ]; then
  echo "install: $failures failure(s)" >&2
  exit 1
fi
echo "install: the prefix and the package hold the game, its menu entry, icons and metainfo"

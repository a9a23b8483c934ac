#!/usr/bin/env bash
# The Debian package of a built tree: it declares the libraries' packages, it
# unpacks with every file in its place, and the unpacked program answers.
#   package_test.sh BUILD_FOLDER APP_ID VERSION
set -euo pipefail
build=$1
id=$2
version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(find "$work/out" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || fail "no .deb made"
echo "package: $(basename "$deb")"

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6core6 libc6; do
  [[ $depends == *"$library"* ]] || fail "Depends does not name $library"
done

dpkg-deb -x "$deb" "$work/root"
icons=usr/share/icons/hicolor
for file in \
  usr/bin/verdanex usr/bin/verdanex-cli \
  "usr/share/applications/$id.desktop" \
  "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/mime/packages/$id.xml" \
  "$icons/scalable/apps/$id.svg" \
  "$icons/16x16/apps/$id.png" "$icons/32x32/apps/$id.png" "$icons/48x48/apps/$id.png" \
  "$icons/64x64/apps/$id.png" "$icons/128x128/apps/$id.png" "$icons/256x256/apps/$id.png" \
  usr/share/doc/verdanex/copyright \
  usr/share/man/man1/verdanex.1 usr/share/man/man1/verdanex-cli.1 \
  usr/share/bash-completion/completions/verdanex-cli; do
  [ -s "$work/root/$file" ] || fail "$file is not in the package"
done
for program in verdanex verdanex-cli; do
  [ -x "$work/root/usr/bin/$program" ] || fail "usr/bin/$program cannot be run"
done
outside=$(cd "$work/root" && find . -type f ! -path './usr/*')
[ -z "$outside" ] || fail "files outside /usr: $outside"

answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/verdanex" --version)
[ "$answer" = "verdanex $version" ] || fail "the unpacked program answered '$answer'"
"$work/root/usr/bin/verdanex-cli" --version >/dev/null || fail "the unpacked verdanex-cli does not answer --version"
echo "PASS: $(cd "$work/root" && find . -type f | wc -l) files in place; the program answers '$answer'"

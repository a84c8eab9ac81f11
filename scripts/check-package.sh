#!/usr/bin/env bash
# Builds the Debian package (the preset "package": Release, in build-package) and
# checks what it ships: its control data and files are listed, every file it
# must install is there, the desktop entry and the AppStream metainfo
# validate as installed, the metainfo names the package's version, the
# libraries the program links, the fonts it shows and Qt's Chinese
# translations are among its dependencies, and the packaged program starts. Needs what
# scripts/install-deps.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build-package

cmake --preset package
rm -f "$folder"/natcomp_*.deb
cmake --build --preset package
deb=$(echo "$folder"/natcomp_*_*.deb)
[ -f "$deb" ] || { echo "no package in $folder"; exit 1; }

dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"

status=0
fail() { echo "package check: $*"; status=1; }

desktop=usr/share/applications/natcomp.desktop
metainfo=usr/share/metainfo/org.example.natcomp.metainfo.xml
window=usr/libexec/natcomp/natcomp-window
for file in usr/bin/natcomp "$window" "$desktop" usr/share/icons/hicolor/scalable/apps/natcomp.svg "$metainfo"; do
  [ -f "$root/$file" ] || fail "missing /$file"
done
for program in usr/bin/natcomp "$window"; do
  [ -x "$root/$program" ] || fail "/$program is not executable"
done
# The command loads Qt Core alone; the windows and the sheet are the window program's.
if readelf -d "$root/usr/bin/natcomp" | grep -E 'NEEDED.*libQt6(Gui|Widgets|Svg|PrintSupport)'; then
  fail "/usr/bin/natcomp links a window library"
fi

desktop-file-validate "$root/$desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$root/$metainfo" || fail "metainfo does not validate"

version=$(dpkg-deb --field "$deb" Version)
grep -q "<release version=\"$version\"" "$root/$metainfo" ||
  fail "metainfo lists no release $version"

# The libraries the program links, the fonts that set-up installs for its
# captions, and Qt's own texts in Chinese.
depends=$(dpkg-deb --field "$deb" Depends)
fonts=$(grep -oE '\bfonts-[a-z0-9-]+' scripts/install-deps.sh)
for package in libqt6widgets6 libqt6svg6 libstdc++6 qt6-translations-l10n $fonts; do
  tr ',' '\n' <<<"$depends" | awk '{print $1}' | grep -qxF "$package" ||
    fail "Depends lacks $package: $depends"
done

# The packaged program, on the offscreen platform with folders of its own,
# must still be running after a few seconds: it started and did not crash.
home=$(mktemp -d -p "$root")
started=0
HOME=$home XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=offscreen \
  timeout 5 "$root/usr/bin/natcomp" || started=$?
[ "$started" -eq 124 ] || fail "the packaged program ended with status $started instead of running"

# Its command line answers without any display.
shown=$(env -u DISPLAY -u QT_QPA_PLATFORM HOME="$home" "$root/usr/bin/natcomp" --version) ||
  fail "natcomp --version failed"
[ "$shown" = "natcomp $version" ] || fail "natcomp --version says \"$shown\", not \"natcomp $version\""

[ "$status" -eq 0 ] && echo "package check: $deb is complete"
exit $status

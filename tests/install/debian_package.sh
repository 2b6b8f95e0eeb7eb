#!/bin/sh
# Builds the .deb with CPack and checks what it would install.
set -eu
build="$1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(find "$out" -maxdepth 1 -name 'molan_*.deb' | head -n 1)
[ -n "$deb" ] || { echo "no .deb was built"; exit 1; }
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/molan \
            ./usr/share/applications/org.molan.MathTools.desktop \
            ./usr/share/icons/hicolor/scalable/apps/org.molan.MathTools.svg \
            ./usr/share/metainfo/org.molan.MathTools.metainfo.xml \
            ./usr/share/doc/molan/copyright \
            ./usr/share/man/man1/molan.1.gz; do
  echo "$contents" | grep -q " $file\$" || { echo "package lacks $file"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends" | grep -q 'libqt6widgets6' || { echo "package does not depend on Qt: $depends"; exit 1; }
echo "$depends" | grep -q 'qt6-translations-l10n' || { echo "package lacks the Chinese translations: $depends"; exit 1; }
# An install without recommended packages must still bring Qt's X11 platform
# plugin, or the program starts without a window.
plugin_package=$(dpkg-query -S '*/qt6/plugins/platforms/libqxcb.so' | head -n 1 | cut -d: -f1)
[ -n "$plugin_package" ] || { echo "no installed package holds Qt's X11 platform plugin"; exit 1; }
echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//' | grep -qx "$plugin_package" ||
  { echo "package does not depend on $plugin_package, which holds Qt's X11 platform plugin: $depends"; exit 1; }
echo "$depends" | grep -q 'libmuparser2v5' || { echo "package lacks muparser: $depends"; exit 1; }
# The texts are checked to fit with WenQuanYi Micro Hei; another CJK font in
# its place (Noto Sans CJK's lines are taller) cuts some of them.
echo "$depends" | tr ',' '\n' | grep -q '^ *fonts-wqy-microhei *$' ||
  { echo "package must depend on fonts-wqy-microhei alone for its CJK font: $depends"; exit 1; }
echo "package is complete"

#!/bin/sh
# Installs into a temporary prefix and validates the desktop files there.
set -eu
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/molan \
            share/applications/org.molan.MathTools.desktop \
            share/icons/hicolor/scalable/apps/org.molan.MathTools.svg \
            share/metainfo/org.molan.MathTools.metainfo.xml \
            share/doc/molan/copyright \
            share/man/man1/molan.1.gz; do
  [ -f "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
[ -x "$prefix/bin/molan" ] || { echo "molan is not executable"; exit 1; }

desktop="$prefix/share/applications/org.molan.MathTools.desktop"
desktop-file-validate "$desktop"
grep -qx 'Name=墨岚数学工具' "$desktop" || { echo "desktop entry lacks its Chinese name"; exit 1; }
grep -qx 'Categories=Education;Math;' "$desktop" || { echo "desktop entry lacks its categories"; exit 1; }
appstreamcli validate --no-net "$prefix/share/metainfo/org.molan.MathTools.metainfo.xml"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/org.molan.MathTools.svg"
# The manual page is gzip data that names the program and its windows.
gzip -dc "$prefix/share/man/man1/molan.1.gz" | grep -q '^molan \\- 墨岚数学工具' ||
  { echo "the manual page lacks its NAME line"; exit 1; }
echo "install tree is valid"

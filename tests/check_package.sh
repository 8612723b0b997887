#!/usr/bin/env bash
# Builds the Debian package, unpacks it, and runs the packaged command-line converter
# from the unpacked tree.
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
deb=$(ls "$work"/out/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'libqt6core6' <<<"$depends"
grep -q 'libqt6widgets6' <<<"$depends"
# Qt's own texts (context menus, dialog buttons) in the user's language.
grep -q 'qt6-translations-l10n' <<<"$depends" || { echo "no Qt translations in Depends"; exit 1; }
if grep -q 'libqt6designer' <<<"$depends"; then
  echo "the package must not depend on the form designer"; exit 1
fi

dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/unitconverter usr/bin/unitconverter-cli \
         usr/share/applications/org.quillmore.UnitConverter.desktop \
         usr/share/metainfo/org.quillmore.UnitConverter.metainfo.xml \
         usr/share/man/man1/unitconverter.1 usr/share/man/man1/unitconverter-cli.1 \
         usr/share/icons/hicolor/scalable/apps/org.quillmore.UnitConverter.svg \
         usr/share/icons/hicolor/48x48/apps/org.quillmore.UnitConverter.png; do
  test -e "$work/root/$f" || { echo "missing from the package: $f"; exit 1; }
done
export XDG_CONFIG_HOME="$work/config"
result=$(LC_ALL=ru_RU.UTF-8 "$work/root/usr/bin/unitconverter-cli" 1 Метр Дюйм)
[ "$result" = "39,3701" ] || { echo "packaged converter printed: $result"; exit 1; }
echo "packaged unitconverter-cli works"

# An installed program loads its click-sound plugin only from the package's own folder,
# named relative to the executable; nothing in it may point into the build tree.
top=$(cd "$build" && pwd -P)
for f in usr/bin/unitconverter usr/bin/unitconverter-cli; do
  objcopy --strip-debug "$work/root/$f" "$work/stripped"
  if { strings -a "$work/stripped"; strings -a -el "$work/stripped"; } | grep -qF "$top"; then
    echo "$f names the build tree $top"; exit 1
  fi
done
plugin=$(cd "$work/root/usr/bin" && find .. -name 'libucwaveplayer.so' | head -n 1)
if [ -n "$plugin" ]; then
  strings -a -el "$work/root/usr/bin/unitconverter" | grep -qxF "/$(dirname "$plugin")" ||
    { echo "unitconverter does not look for its plugin in $(dirname "$plugin")"; exit 1; }
  echo "packaged unitconverter looks for its plugin in $(dirname "$plugin") only"
fi

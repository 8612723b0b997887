#!/usr/bin/env bash
# Builds the Debian package, checks it as a Debian maintainer would, unpacks it, and
# runs the packaged command-line converter from the unpacked tree.
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
deb=$(ls "$work"/out/*.deb)

description=$(dpkg-deb -f "$deb" Description)
if grep -qF ';' <<<"$description"; then
  echo "the description shows list separators:"; echo "$description"; exit 1
fi
# The package is built with Debian's hardening flags. lintian sees the linker's part in
# the programs; the compiler's part is read from the build's own compile commands.
commands=$(grep -c '"command":' "$build/compile_commands.json")
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong; do
  with=$(grep '"command":' "$build/compile_commands.json" | grep -c -- " $flag ") || true
  [ "$with" = "$commands" ] || { echo "$((commands - with)) of $commands compiles lack $flag"; exit 1; }
done

# Every tag counts, down to the pedantic and experimental ones; none is overridden. One
# is left out: hardening-no-fortify-functions stands, by its own account, also for a
# program all of whose checkable calls were proven safe while compiling, as the window's
# are; the compile commands above show that the checks were asked for.
lintian -EIL +pedantic --suppress-tags hardening-no-fortify-functions \
  --fail-on error,warning,info,pedantic,experimental "$deb" ||
  { echo "lintian reports tags for $(basename "$deb")"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'libqt6core6' <<<"$depends"
grep -q 'libqt6widgets6' <<<"$depends"
if grep -q 'libqt6designer' <<<"$depends"; then
  echo "the package must not depend on the form designer"; exit 1
fi

dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/unitconverter usr/bin/unitconverter-cli \
         usr/share/applications/org.quillmore.UnitConverter.desktop \
         usr/share/metainfo/org.quillmore.UnitConverter.metainfo.xml \
         usr/share/man/man1/unitconverter.1.gz usr/share/man/man1/unitconverter-cli.1.gz \
         usr/share/doc/quillmore-unit-converter/copyright \
         usr/share/doc/quillmore-unit-converter/changelog.gz \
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

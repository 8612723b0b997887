#!/usr/bin/env bash
# Builds the Debian packages, checks them as a Debian maintainer would, unpacks them,
# and runs the packaged programs from the unpacked tree: the program's package alone,
# without the click-sound plugin's package, must install and run.
set -euo pipefail
build="$1"
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
deb=$(ls "$work"/out/quillmore-unit-converter_*.deb)
sound=$(ls "$work"/out/quillmore-unit-converter-sound_*.deb)
[ "$(ls "$work"/out/*.deb | wc -l)" = 2 ] || fail "expected two packages: $(ls "$work"/out)"

description=$(dpkg-deb -f "$deb" Description)
if grep -qF ';' <<<"$description"; then
  fail "the description shows list separators:"$'\n'"$description"
fi
# The package is built with Debian's hardening flags. lintian sees the linker's part in
# the programs; the compiler's part is read from the build's own compile commands.
commands=$(grep -c '"command":' "$build/compile_commands.json")
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong; do
  with=$(grep '"command":' "$build/compile_commands.json" | grep -c -- " $flag ") || true
  [ "$with" = "$commands" ] || fail "$((commands - with)) of $commands compiles lack $flag"
done

# Every tag counts, down to the pedantic and experimental ones; none is overridden. One
# is left out: hardening-no-fortify-functions stands, by its own account, also for a
# program all of whose checkable calls were proven safe while compiling, as the window's
# are; the compile commands above show that the checks were asked for.
lintian -EIL +pedantic --suppress-tags hardening-no-fortify-functions \
  --fail-on error,warning,info,pedantic,experimental "$deb" "$sound" ||
  fail "lintian reports tags"

# The multimedia stack comes only with the click-sound plugin's package, which the
# program's package suggests and which needs the program's package of its version.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'libqt6core6' <<<"$depends"
grep -q 'libqt6widgets6' <<<"$depends"
# Qt's own texts (context menus, dialog buttons) in the user's language.
grep -q 'qt6-translations-l10n' <<<"$depends" || { echo "no Qt translations in Depends"; exit 1; }
if grep -q 'libqt6designer' <<<"$depends"; then
  fail "the package must not depend on the form designer"
fi
if grep -q 'multimedia' <<<"$depends"; then
  fail "the program's package must not depend on the multimedia stack"
fi
# Only suggested: apt installs what is recommended, and with it the multimedia stack.
grep -qx 'quillmore-unit-converter-sound' <<<"$(dpkg-deb -f "$deb" Suggests)" ||
  fail "the program's package does not suggest the sound plugin's: $(dpkg-deb -f "$deb" Suggests)"
for field in Recommends Depends Pre-Depends; do
  if grep -q 'quillmore-unit-converter-sound' <<<"$(dpkg-deb -f "$deb" "$field")"; then
    fail "the program's package names the sound plugin's in $field"
  fi
done
sound_depends=$(dpkg-deb -f "$sound" Depends)
echo "Depends of the sound plugin's package: $sound_depends"
grep -q 'libqt6multimedia6' <<<"$sound_depends"
grep -qF "quillmore-unit-converter (= $(dpkg-deb -f "$deb" Version))" <<<"$sound_depends"
if dpkg-deb -c "$deb" | grep -q 'libucwaveplayer'; then
  fail "the program's package holds the click-sound plugin"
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
  test -e "$work/root/$f" || fail "missing from the package: $f"
done
# One home page: the control files', the metadata's, the copyright file's and the one the
# program's About window and menu open.
homepage=$(dpkg-deb -f "$deb" Homepage)
[ -n "$homepage" ] || fail "the program's package names no Homepage"
[ "$(dpkg-deb -f "$sound" Homepage)" = "$homepage" ] ||
  fail "the packages name different home pages: $homepage, $(dpkg-deb -f "$sound" Homepage)"
metainfo=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' \
  "$work/root/usr/share/metainfo/org.quillmore.UnitConverter.metainfo.xml")
[ "$metainfo" = "$homepage" ] || fail "the metadata's home page $metainfo is not $homepage"
source=$(sed -n 's/^Source: //p' "$work/root/usr/share/doc/quillmore-unit-converter/copyright")
[ "$source" = "$homepage" ] || fail "the copyright file's Source $source is not $homepage"
# grep reads all of strings' output (no -q): stopping at the first match would end
# strings with SIGPIPE, which pipefail takes for a failure once the program is large.
strings -a -el "$work/root/usr/bin/unitconverter" | grep -xF "$homepage" >/dev/null ||
  fail "the program does not open $homepage"
echo "one home page: $homepage"

mkdir -m 700 "$work/config" "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
result=$(LC_ALL=ru_RU.UTF-8 "$work/root/usr/bin/unitconverter-cli" 1 Метр Дюйм)
[ "$result" = "39,3701" ] || fail "packaged converter printed: $result"
echo "packaged unitconverter-cli works"

# The window without the plugin's package: it starts (takes its single-copy lock), runs,
# and ends cleanly when asked to.
for f in usr/bin/unitconverter usr/bin/unitconverter-cli; do
  if readelf -d "$work/root/$f" | grep -q 'Multimedia'; then
    fail "$f links the multimedia library"
  fi
done
QT_QPA_PLATFORM=offscreen UC_MESSAGE_LOG="$work/messages.log" \
  "$work/root/usr/bin/unitconverter" &
pid=$!
# The single-copy lock is an open file description lock: /proc/locks names no process
# for it, the process's own fdinfo shows it.
holds_lock() { grep -qs '^lock:' /proc/"$pid"/fdinfo/*; }
for _ in $(seq 100); do
  holds_lock && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
holds_lock || fail "the packaged window did not start"
sleep 1
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" = 0 ] || fail "the packaged window ended with status $status"
[ ! -s "$work/messages.log" ] || fail "the packaged window showed: $(cat "$work/messages.log")"
echo "packaged unitconverter runs without the click-sound plugin"

# An installed program loads its click-sound plugin only from the package's own folder,
# named relative to the executable; nothing in it may point into the build tree.
dpkg-deb -x "$sound" "$work/root"
top=$(cd "$build" && pwd -P)
for f in usr/bin/unitconverter usr/bin/unitconverter-cli; do
  objcopy --strip-debug "$work/root/$f" "$work/stripped"
  if { strings -a "$work/stripped"; strings -a -el "$work/stripped"; } | grep -F "$top" >/dev/null; then
    fail "$f names the build tree $top"
  fi
done
plugin=$(cd "$work/root/usr/bin" && find .. -name 'libucwaveplayer.so')
[ -n "$plugin" ] || fail "the sound plugin's package holds no plugin"
strings -a -el "$work/root/usr/bin/unitconverter" | grep -xF "/$(dirname "$plugin")" >/dev/null ||
  fail "unitconverter does not look for its plugin in $(dirname "$plugin")"
echo "packaged unitconverter looks for its plugin in $(dirname "$plugin") only"

#!/usr/bin/env bash
# The installer as a user meets it: installed quietly into a new Wine prefix, it leaves
# both programs, a Start-menu entry and an uninstall entry; the installed command line
# converts; the uninstaller then takes all of it away again.
#   check_installer_wine.sh INSTALLER PREFIX WINE_RUN
set -euo pipefail
installer=$1
prefix=$2
wine_run=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$prefix"
export WINEPREFIX=$prefix
"$wine_run" "$prefix" "$installer" /S
wineserver -w
program_dir="$prefix/drive_c/Program Files/Quillmore Unit Converter 3.5"
menu_dir="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quillmore Unit Converter 3.5"
for file in "$program_dir/bin/unitconverter.exe" "$program_dir/bin/unitconverter-cli.exe" \
    "$program_dir/Uninstall.exe" "$menu_dir/Quillmore Unit Converter 3.5.lnk"; do
  [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmore Unit Converter 3.5'
"$wine_run" "$prefix" reg query "$uninstall_key" /v DisplayVersion | grep -q '3\.5\.0\.205' ||
  fail "no uninstall entry of version 3.5.0.205"

got=$(LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$wine_run" "$prefix" \
  "$program_dir/bin/unitconverter-cli.exe" 2 Фут Метр | tr -d '\r')
[ "$got" = "0,6096" ] || fail "installed command line printed '$got', not 0,6096"

# The uninstaller copies itself aside and goes on from there; wineserver -w waits for it.
"$wine_run" "$prefix" "$program_dir/Uninstall.exe" /S
wineserver -w
[ ! -e "$program_dir" ] || fail "the program folder is left after uninstalling"
[ ! -e "$menu_dir" ] || fail "the Start-menu entry is left after uninstalling"
if "$wine_run" "$prefix" reg query "$uninstall_key" >/dev/null 2>&1; then
  fail "the uninstall entry is left after uninstalling"
fi
echo "installer: installed, converted and uninstalled"

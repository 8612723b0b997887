#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators, and the entry
# names the window class the program sets, its own id, so that docks match the two.
set -euo pipefail
data="$1"
entry="$data/org.quillmore.UnitConverter.desktop"
desktop-file-validate "$entry"
appstreamcli validate --no-net --pedantic "$data/org.quillmore.UnitConverter.metainfo.xml"
id=$(basename "$entry" .desktop)
grep -qxF "StartupWMClass=$id" "$entry" ||
  { echo "the desktop entry does not name the window class $id"; exit 1; }
# Every translatable key of the entry, and every paragraph of the metadata, has its
# Russian: AppStream drops a translation that leaves a paragraph out.
for key in Name GenericName Comment Keywords; do
  grep -q "^$key\[ru\]=" "$entry" || { echo "the desktop entry lacks $key[ru]"; exit 1; }
done
metainfo="$data/org.quillmore.UnitConverter.metainfo.xml"
english=$(grep -c '^ *<p>' "$metainfo")
russian=$(grep -c '^ *<p xml:lang="ru">' "$metainfo")
[ "$english" = "$russian" ] ||
  { echo "the metadata has $english paragraphs, $russian of them in Russian"; exit 1; }
for tag in name summary; do
  grep -q "<$tag xml:lang=\"ru\">" "$metainfo" || { echo "the metadata lacks a Russian $tag"; exit 1; }
done

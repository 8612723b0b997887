#!/usr/bin/env bash
# Refreshes the catalogues from the program's sources: every text in tr() or
# QT_TRANSLATE_NOOP of every library under src/ lands in each language's one .ts file,
# new texts as unfinished entries to translate (Qt Linguist, or by hand), vanished ones
# dropped. A new language starts as an empty resources/translations/unitconverter_<code>.ts
# (code as ISO 639: de, fr), which this fills.
#
#   scripts/update-translations.sh [catalogue.ts ...]   (default: every catalogue)
#
# No line numbers are written, so branches that add texts in parallel merge without
# conflicts over where a text lies. LUPDATE names the tool when it is not Qt 6's.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -gt 0 ]; then
  catalogues=("$@")
else
  catalogues=("$root"/resources/translations/unitconverter_*.ts)
fi
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" \
                   "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
      lupdate=$candidate
      break
    fi
  done
fi
if [ -z "$lupdate" ]; then
  echo "lupdate not found: install qt6-l10n-tools or set LUPDATE" >&2
  exit 1
fi

# The unit tables mark their names with UC_NAME and UC_CATEGORY, which give the compiler
# UTF-16 literals; lupdate reads them as the Qt macros they stand for.
for ts in "${catalogues[@]}"; do
  # The language is the file's: unitconverter_en.ts is English.
  code=$(basename "$ts" .ts)
  code=${code##*_}
  [ -s "$ts" ] || rm -f "$ts"
  "$lupdate" -silent -locations none -no-obsolete -source-language ru_RU -target-language "$code" \
    -tr-function-alias QT_TRANSLATE_NOOP3+=UC_NAME,QT_TRANSLATE_NOOP+=UC_CATEGORY \
    -extensions cpp,h "$root/src" -ts "$ts"
done

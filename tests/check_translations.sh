#!/usr/bin/env bash
# The committed English catalogue is complete and current: lupdate over today's sources
# changes nothing in it, and it holds no text left to translate and none that the
# sources no longer have.
#
#   check_translations.sh <lupdate> <source folder>
set -uo pipefail

export LUPDATE=$1
root=$2
committed=$root/resources/translations/unitconverter_en.ts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$committed" "$work/current.ts"

failed=0
if ! "$root/scripts/update-translations.sh" "$work/current.ts"; then
  echo "lupdate failed"
  exit 1
fi
if ! diff -u "$committed" "$work/current.ts"; then
  echo "The catalogue differs from the sources' texts: run scripts/update-translations.sh" \
       "and translate what it adds."
  failed=1
fi
for kind in unfinished obsolete vanished; do
  if grep -n -B3 "type=\"$kind\"" "$committed"; then
    echo "The catalogue holds $kind entries (above)."
    failed=1
  fi
done
exit $failed

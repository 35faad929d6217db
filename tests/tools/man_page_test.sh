#!/usr/bin/env bash
# The manual page of a program lists every option its --help lists, and groff renders it
# without a warning (and man reads it, where man is installed).
# Usage: man_page_test.sh PROGRAM PAGE
set -euo pipefail
program=$1 page=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
work=$(mktemp -d "${TMPDIR:-/tmp}/globequiz-man-XXXXXX")
trap 'rm -rf "$work"' EXIT
[ -s "$page" ] || fail "$page is missing or empty"

"$program" --help >"$work/help"
sed -n 's/^  \(--[a-z][a-z-]*\).*/\1/p' "$work/help" >"$work/options"
[ "$(wc -l <"$work/options")" -ge 3 ] || fail "$program --help lists no options: $(cat "$work/help")"

if ! command -v groff >/dev/null; then
  echo "groff is not installed: the page's options are checked in its source only"
  for option in $(cat "$work/options"); do
    grep -qF "\\fB${option//-/\\-}\\fR" "$page" || fail "$page does not list $option"
  done
  exit 0
fi
# Plain ASCII text, so that an option reads as it is typed (UTF-8 output prints "\-" as a
# minus sign).
groff -man -Tascii -ww -P-cbou "$page" >"$work/page.txt" 2>"$work/warnings"
[ ! -s "$work/warnings" ] || fail "groff warns about $page: $(cat "$work/warnings")"
groff -man -Tutf8 -ww "$page" >/dev/null 2>"$work/warnings"
[ ! -s "$work/warnings" ] || fail "groff (UTF-8) warns about $page: $(cat "$work/warnings")"
while read -r option; do
  # A term line of the option list: the option at the indent of the list's terms.
  grep -qE "^ {7}${option}( |$)" "$work/page.txt" ||
    fail "$page does not list $option of --help; the page reads: $(cat "$work/page.txt")"
done <"$work/options"
grep -qF "$("$program" --version)" "$work/page.txt" ||
  fail "$page does not name the version $("$program" --version)"

if command -v man >/dev/null; then
  MANWIDTH=80 man --warnings -l "$page" >"$work/man.txt" 2>"$work/man-warnings" ||
    fail "man -l $page failed: $(cat "$work/man-warnings")"
  [ ! -s "$work/man-warnings" ] || fail "man warns about $page: $(cat "$work/man-warnings")"
  [ -s "$work/man.txt" ] || fail "man -l $page shows nothing"
fi
echo "$page lists the $(wc -l <"$work/options") options of $(basename "$program") --help"

#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass the validators of desktop-file-utils and
# appstream, share one app id (the entry's file name, its icon, the metainfo's id and
# launchable) and the metainfo's newest release is this version.
# Usage: validate_desktop_files.sh DESKTOP_FILE METAINFO_FILE VERSION DATE
set -euo pipefail
desktop=$1 metainfo=$2 version=$3 date=$4
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
id=$(basename "$desktop" .desktop)
case "$id" in
  *.*.*) ;;
  *) fail "the app id $id is not a reverse-DNS name" ;;
esac
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "$metainfo is not named $id.metainfo.xml"
grep -qx "Icon=$id" "$desktop" || fail "$desktop does not name the icon $id"
grep -qF "<id>$id</id>" "$metainfo" || fail "$metainfo has not the id $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "$metainfo does not launch $id.desktop"
grep -qF "<icon type=\"stock\">$id</icon>" "$metainfo" || fail "$metainfo does not name the icon $id"
first_release=$(grep -o '<release [^>]*>' "$metainfo" | head -n1)
[ "$first_release" = "<release version=\"$version\" date=\"$date\">" ] ||
  fail "the newest release of $metainfo is $first_release, not version $version of $date"

missing=()
if command -v desktop-file-validate >/dev/null; then
  # Hints are advice (the entry is both a game and education, as its categories say).
  out=$(desktop-file-validate "$desktop" 2>&1 | grep -v ': hint: ' || true)
  [ -z "$out" ] || fail "desktop-file-validate: $out"
else
  missing+=(desktop-file-validate)
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate --no-net $metainfo"
else
  missing+=(appstreamcli)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "not installed, so not run: ${missing[*]} (the app id checks passed)"
  exit 77
fi

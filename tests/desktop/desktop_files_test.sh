#!/usr/bin/env bash
# The desktop entry, the AppStream metainfo and the MIME type pass the
# freedesktop tools, and the entry opens the type that the MIME file defines.
#   desktop_files_test.sh BUILT_PACKAGING_FOLDER SOURCE_PACKAGING_FOLDER APP_ID
set -euo pipefail
built=$1
source=$2
id=$3

desktop-file-validate "$built/$id.desktop"
appstreamcli validate --no-net "$built/$id.metainfo.xml"

mime=$(mktemp -d)
trap 'rm -rf "$mime"' EXIT
mkdir "$mime/packages"
cp "$source/verdanex-mime.xml" "$mime/packages/$id.xml"
update-mime-database "$mime" >/dev/null 2>&1
grep -q ':application/x-d2s:\*\.d2s$' "$mime/globs2" || { echo "FAIL: *.d2s is not application/x-d2s"; exit 1; }
grep -qx 'MimeType=application/x-d2s;' "$built/$id.desktop" || { echo "FAIL: the entry does not open application/x-d2s"; exit 1; }
echo "PASS: desktop entry, metainfo and MIME type"

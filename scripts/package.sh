#!/usr/bin/env bash
# Builds the release exe and packs it for a teacher's Windows PC:
# out/Taviro-<version>-win32.zip holding Taviro.exe and the user guide as
# 使用说明.txt. The version is the exe's own version resource (res/Taviro.rc).
# The guide is UTF-8 with a byte order mark and CRLF line ends, which Notepad
# opens as it is. The guide's name is stored in GBK without the UTF-8 mark:
# Windows reads such names in the system's code page, GBK on Chinese Windows,
# and the zip folders of older Windows (7) do not know the mark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh

exe=build/win32/Taviro.exe
case "$(file -b "$exe")" in
  "PE32 executable (GUI) Intel 80386"*) ;;
  *) echo "package: $exe is not a 32-bit GUI exe" >&2; exit 1 ;;
esac
version=$(python3 scripts/lib/exe_version.py "$exe")
archive="out/Taviro-$version-win32.zip"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
guide_name=$(printf '使用说明.txt' | iconv -f UTF-8 -t GBK)
cp "$exe" "$stage/Taviro.exe"
python3 scripts/lib/guide_text.py docs/guide.zh.md "$version" "$stage/$guide_name"
# Both files carry the time of the last commit: the date a teacher sees is
# that of the sources, not of the build.
stamp=$(git log -1 --format=%ct 2>/dev/null || date +%s)
touch -d "@$stamp" "$stage/Taviro.exe" "$stage/$guide_name"

mkdir -p out
rm -f "$archive"
archive_path=$(realpath "$archive")
# In the C locale zip stores the name's bytes as they are.
(cd "$stage" && LC_ALL=C zip -q -X -9 "$archive_path" Taviro.exe "$guide_name")
echo "package: $archive"
unzip -Z1 "$archive" | iconv -f GBK -t UTF-8 | sed 's/^/  /'

#!/usr/bin/env bash
# Checks that the import graph runs one way. app/ uses dialogs/ and credits/,
# which use ui/, which uses core/; nothing includes a folder above it or
# beside it, and core/ includes no Windows header. Prints every include that
# breaks this and exits 1 if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# The project folders each folder's quoted includes may name. An include
# without a folder ("resource.h", a test's own fixture) is a sibling file or
# the resource ids, which sit below every layer but core.
declare -A allowed=(
  [core]="core"
  [ui]="ui core"
  [dialogs]="dialogs ui core"
  [credits]="credits ui core"
  [app]="app dialogs credits ui core"
  [tests/unit]="core"
  [tests/e2e]="tests ui core"
  [tools]="credits ui core"
)
layers="core ui dialogs credits app tests tools"

status=0
for folder in "${!allowed[@]}"; do
  while IFS=: read -r file line target; do
    top=${target%%/*}
    if [ "$top" = "$target" ]; then
      [ "$folder" = core ] || continue  # no folder named: not a layer
    elif [[ " $layers " != *" $top "* || " ${allowed[$folder]} " == *" $top "* ]]; then
      continue
    fi
    echo "$file:$line: $folder/ must not include \"$target\""
    status=1
  done < <(grep -rnoE '^#include "[^"]+"' "$folder" --include='*.h' --include='*.cpp' |
           sed -E 's/#include "([^"]+)"$/\1/')
done

# The portable core is built natively and unit-tested without Windows.
while IFS= read -r hit; do
  echo "$hit: core/ must not include a Windows header"
  status=1
done < <(grep -rnE '^#include <(windows|winsock2|shellapi|mmsystem|vfw|commdlg|wininet|io)\.h>' core || true)

[ "$status" = 0 ] && echo "layers: every include runs downwards"
exit "$status"

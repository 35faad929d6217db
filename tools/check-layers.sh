#!/usr/bin/env bash
# Fails when an engine file includes a layer above its own. The layers, bottom to top, as
# src/CMakeLists.txt builds them; platform/ holds interfaces any layer may use.
# src/layout needs only the names and the view.
set -euo pipefail
cd "$(dirname "$0")/../src"
layers=(names catalogue shell records questions play screens engine)
rank() {
  local i
  for i in "${!layers[@]}"; do
    [[ ${layers[$i]} == "$1" ]] && { echo "$i"; return; }
  done
  echo -1
}
problems=0
for layer in "${layers[@]}" layout; do
  for file in "$layer"/*.h "$layer"/*.cpp "$layer"/*.in; do
    [[ -f $file ]] || continue
    while IFS= read -r included; do
      target=${included%%/*}
      [[ $target == "$layer" || $target == platform || $target == "$included" ]] && continue
      if [[ $layer == layout ]]; then
        [[ $target == names || $included == shell/view.h ]] && continue
      elif (( $(rank "$target") >= 0 && $(rank "$target") < $(rank "$layer") )); then
        continue
      fi
      echo "src/$file includes $included, which is not below the $layer layer" >&2
      problems=$((problems + 1))
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  done
done
if (( problems > 0 )); then
  echo "check-layers: $problems include(s) run upwards; move the code or the type down a layer" >&2
  exit 1
fi
echo "check-layers: every include runs down"

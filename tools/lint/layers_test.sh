#!/usr/bin/env bash
# Shows that layers.sh refuses each kind of bad include, and lets its lawful neighbour through.
set -euo pipefail

lint=$(dirname "${BASH_SOURCE[0]}")/layers.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

while read -r expected file header; do
    mkdir -p "$scratch/src/$(dirname "$file")"
    echo "#include $header" >"$scratch/src/$file"
    if "$lint" "$scratch/src" &>/dev/null; then verdict=allowed; else verdict=refused; fi
    if [[ $verdict != "$expected" ]]; then
        echo "layers.sh $verdict $header in $file" >&2
        status=1
    fi
    rm "$scratch/src/$file"
done <<'CASES'
allowed  app/A.cpp              "Scripts/Global/B.h"
refused  Scripts/Global/A.cpp   "app/B.h"
refused  game/A.cpp             "Scripts/Global/B.h"
allowed  game/A.cpp             "PelluxSDK/Scripts/B.h"
refused  PelluxSDK/Scripts/A.h  <game/B.h>
refused  services/A.h           "PelluxSDK/Scripts/B.h"
refused  engine/A.cpp           "services/B.h"
refused  engine/A.cpp           "engine/../game/B.h"
refused  elsewhere/A.cpp        <vector>
allowed  engine/render/A.cpp    <SDL.h>
refused  game/A.cpp             <SDL.h>
refused  services/A.cpp         "curl/curl.h"
allowed  engine/platform/A.cpp  <unistd.h>
refused  engine/core/A.cpp      <sys/stat.h>
allowed  game/A.h               <fmt/core.h>
allowed  game/A.cpp             <nlohmann/json.hpp>
allowed  game/A.h               <nlohmann/json_fwd.hpp>
refused  game/A.h               <nlohmann/json.hpp>
CASES
exit $status

#!/usr/bin/env bash
# run.sh BUILD_FOLDER SECONDS [NAME...]: runs the fuzzers side by side. What each has learnt, its log and any input
# that breaks the game are kept in BUILD_FOLDER/fuzz/NAME/.
set -euo pipefail
seeds=$(cd "$(dirname "${BASH_SOURCE[0]}")/seeds" && pwd)
build=$1 seconds=$2 names=("${@:3}")
((${#names[@]} > 0)) || mapfile -t names < <(ls "$seeds")

runOne() {
    local folder=$build/fuzz/$1
    mkdir -p "$folder/corpus"
    if "$build/fuzz_$1" -max_total_time="$seconds" -max_len=8192 -timeout=120 -artifact_prefix="$folder/" \
        "$folder/corpus" "$seeds/$1/" >"$folder/log" 2>&1; then
        echo "$1: $(tail -n 1 "$folder/log")"
    else
        tail -n 60 "$folder/log" >&2
        echo "$1: FAILED. To see it again: $build/fuzz_$1 FILE" >&2
        return 1
    fi
}

running=() status=0
for name in "${names[@]}"; do
    runOne "$name" &
    running+=($!)
done
for process in "${running[@]}"; do wait "$process" || status=1; done
exit $status

#!/usr/bin/env bash
# Makes every sound in content/sound/ (or in the folder given) from nothing but sox. The result is the same each time.
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
output=${1:-$here/../../content/sound}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$output"

# shellcheck source-path=SCRIPTDIR
{
    source "$here/studio.sh"
    source "$here/cues.sh"
    source "$here/meadow.sh"
    source "$here/tune.sh"
}

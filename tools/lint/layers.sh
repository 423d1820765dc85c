#!/usr/bin/env bash
# Checks every #include under src/ (or under the folder given) against the architecture's rules.
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../../src}"

# shellcheck disable=SC2016
rules='
    function layerOf(path,    i) {
        for (i = 1; i in layers; i++) if (index(path, layers[i] "/") == 1) return i
        return 0
    }
    function refuse(why) { printf "src/%s:%d: %s: %s\n", file, FNR, header, why; failed = 1 }

    BEGIN { split("engine services PelluxSDK game Scripts/Global app", layers, " ") }
    /^[ \t]*#[ \t]*include[ \t]*["<]/ {
        file = substr(FILENAME, 3)
        match($0, /["<][^">]*/)
        angled = substr($0, RSTART, 1) == "<"
        header = substr($0, RSTART + 1, RLENGTH - 1)

        if (!layerOf(file))
            refuse("this file belongs to no layer")
        else if (header ~ /(^|\/)\.\.\//)
            refuse("name a header by its path from src/")
        else if (layerOf(header) > layerOf(file))
            refuse(layers[layerOf(file)] " may not include " layers[layerOf(header)])
        else if (layerOf(header))
            next
        else if (header ~ /^(SDL|AL\/|al[a-z]*\.h$|box2d\/|curl\/|openssl\/)/ && header != "alloca.h") {
            if (file !~ /^engine\//) refuse("only engine/ includes SDL, OpenAL, Box2D, curl or OpenSSL")
        } else if (header ~ /(^|\/)json\.hpp$/) {
            if (file !~ /\.cpp$/) refuse("too heavy for a header; use json_fwd.hpp")
        } else if (angled && header ~ /\.h$/ && header !~ /^(fmt\/|glm\/|cxxabi\.h$)/) {
            # The standard library has no ".h" in its names, so what is left comes from the operating system.
            if (file !~ /^engine\/platform\//) refuse("only engine/platform/ includes operating-system headers")
        }
    }
    END { exit failed }'

find . -type f \( -name '*.h' -o -name '*.cpp' \) -exec awk "$rules" {} + >&2
echo "The layers include each other the right way."

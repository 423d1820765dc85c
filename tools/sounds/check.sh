#!/usr/bin/env bash
# Measures the sounds in content/sound/ (or in the folder given), and fails on a bad format, level, end or seam.
# A file named *_loop or *_tune is a loop; the others are one-shots.
set -euo pipefail
export LC_ALL=C

folder=${1:-$(dirname "${BASH_SOURCE[0]}")/../../content/sound}
# The loudest that a scene may play a footstep.
footstepVolume=0.05
failures=0

samples() { sox "$1" -t s16 - | od -An -v -td2 -w2; }

# measure FILE: prints a row of the table, and fails when something in it is wrong.
measure() {
    samples "$1" | awk -v name="$(basename "$1" .wav)" -v rate="$(soxi -r "$1")" \
        -v format="$(soxi -c "$1")x$(soxi -b "$1")" '
        function abs(v) { return v < 0 ? -v : v }
        function decibels(v) { return v > 0 ? 20 * log(v) / log(10) : -99 }
        function demand(ok, fault) { if (!ok) faults = faults " " fault }
        # These three take positions that wrap round, with the seam just before position 0.
        function at(i) { return x[(i + NR) % NR] }
        function bend(i) { return abs(at(i - 1) - 2 * at(i) + at(i + 1)) }
        function level(from, to,    i, e) { for (i = from; i < to; i++) e += at(i) ^ 2; return decibels(sqrt(e / (to - from))) }

        { v = x[NR - 1] = $1 / 32768; sum += v; if (abs(v) > peak) peak = abs(v) }
        END {
            rms = level(0, NR)
            demand(format == "1x16" && rate <= 44100, "format")
            demand(decibels(peak) >= -9 && decibels(peak) <= -2, "peak")
            demand(rms >= -32 && rms <= -10, "level")
            demand(abs(sum / NR) <= 0.002, "offset")
            if (name ~ /_(loop|tune)$/) {
                # A click bends the wave more sharply than its surroundings do; a gap or a jump shows in the level.
                for (i = 2; i < 200; i++) usual += (bend(i) + bend(-1 - i)) / 396
                click = (bend(-1) > bend(0) ? bend(-1) : bend(0)) / (usual + 1 / 32768)
                before = level(-int(rate / 20), 0)
                after = level(0, int(rate / 20))
                demand(click <= 4 && abs(before - after) <= 4 && before > rms - 20, "seam")
                demand(NR / rate <= 25, "length")
                ends = sprintf("seam: bend x%.1f, %+.1f dB", click, after - before)
            } else {
                demand(abs(at(0)) <= 0.002 && level(-int(rate / 500), 0) <= -60, "click")
                demand(NR / rate <= 1, "length")
                ends = sprintf("ends: %.4f, %.4f", abs(at(0)), abs(at(-1)))
            }
            printf "%-24s %6.2f %6.1f %6.1f %8.4f  %s%s\n", name, NR / rate, decibels(peak), rms, sum / NR, ends,
                faults ? "  BAD:" faults : ""
            exit faults != ""
        }'
}

# The worst that fifty walkers can do is to set off in the same frame, each with a variant drawn at random.
crowd() {
    local file
    for file in "$folder"/human_footstep_*.wav; do
        echo next
        samples "$file"
    done | awk -v volume=$footstepVolume '
        $1 == "next" { variants++; n = 0; next }
        { x[variants, n++] = $1 / 32768 }
        END {
            seed = 1
            for (trial = 0; trial < 50; trial++) {
                split("", walkers)
                for (w = 0; w < 50; w++) { seed = seed * 16807 % 2147483647; walkers[1 + int(seed / 7) % variants]++ }
                for (i = 0; i < n; i++) {
                    mix = 0
                    for (v = 1; v <= variants; v++) mix += walkers[v] * x[v, i] * volume
                    if (mix ^ 2 > peak ^ 2) peak = sqrt(mix ^ 2)
                }
            }
            good = peak > 0 && peak < 1
            printf "Fifty footsteps at once, at volume %s, peak at %.2f of full scale%s\n", volume, peak, good ? "" : "  BAD"
            exit !good
        }'
}

printf '%-24s %6s %6s %6s %8s\n' sound seconds peak rms offset
for file in "$folder"/*.wav; do
    measure "$file" || failures=$((failures + 1))
done
crowd || failures=$((failures + 1))

if ((failures > 0)); then
    echo "$failures sound checks failed." >&2
    exit 1
fi

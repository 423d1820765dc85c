# shellcheck shell=bash
# The field's ambience: a breeze with a few gusts, and three kinds of bird that take turns.

meadowSeconds=24

# The steady breeze runs three seconds over and fades at equal power, to meet its own beginning.
noise 0 0.6 $((meadowSeconds + 3)) lowpass -1 220 lowpass 1200 highpass 90 fade q 3 -0 3

# gust AT GAIN LENGTH PITCH: moving air, and the leaves that it stirs a moment later.
gust() {
    noise "$1" "$2" "$3" bandpass "$4" 1.3q lowpass 1500 fade h "$(calc "$3 * 0.4")" -0 "$(calc "$3 * 0.55")"
    noise "$(calc "$1 + 1")" "$(calc "$2 * 0.1")" "$(calc "$3 - 2")" bandpass 3400 0.8q lowpass 6000 \
        tremolo 5.3 25 tremolo 8.9 25 fade h 1.8 -0 2.5
}

# warbler AT GAIN PITCH: two calls that lift, then a tumble of quick notes.
warbler() {
    local call note start from to length
    for call in 0:0.8:1.1:0.11 0.2:0.82:1.15:0.11 0.46:1.3:1:0.07 0.56:1.22:0.94:0.07 0.66:1.14:0.88:0.07 0.8:0.85:1.05:0.2; do
        IFS=: read -r start from to length <<<"$call"
        note=$(calc "$3 * $from")/$(calc "$3 * $to")
        whistle "$(calc "$1 + $start")" "$2" "$length" "$note" tremolo 48 30
    done
}

# finch AT GAIN PITCH CHIRPS: a trill that swells and sinks.
finch() {
    local i
    for ((i = 1; i <= $4; i++)); do
        whistle "$(calc "$1 + $i * 0.075")" "$(calc "$2 * sin(3.14 * $i / ($4 + 1))")" 0.045 \
            "$(calc "$3 * (1.25 - $i * 0.012)")/$(calc "$3 * 0.85")"
    done
}

# cuckoo AT GAIN: a falling third, far away.
cuckoo() {
    whistle "$1" "$2" 0.2 690/705
    whistle "$(calc "$1 + 0.36")" "$2" 0.32 570/555
}

gust 1 0.45 8 480
gust 9.5 0.55 9 620
gust 17.5 0.4 8 400

warbler 1.6 0.2 2900
finch 5.2 0.11 3900 9
warbler 8.1 0.1 3250
cuckoo 11.4 0.1
cuckoo 12.7 0.085
finch 15.3 0.15 3500 6
warbler 18.4 0.16 2700
finch 21.6 0.07 4200 11

loop meadow_loop $meadowSeconds reverb 40 60 90

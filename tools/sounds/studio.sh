# shellcheck shell=bash disable=SC2154
# The recipes' vocabulary. A sound is built by laying down layers, then closed with `cue` or `loop`.
# Every layer begins with AT (its start), GAIN and LENGTH. Times are seconds and pitches hertz.

layers=()
noiseCount=0

calc() { awk "BEGIN { printf \"%.5f\", $1 }"; }

# hz NOTE: the pitch of a note such as F5 or Bb4.
hz() {
    local -A semitone=([C]=0 [Db]=1 [D]=2 [Eb]=3 [E]=4 [F]=5 [Gb]=6 [G]=7 [Ab]=8 [A]=9 [Bb]=10 [B]=11)
    calc "440 * 2 ^ ((${semitone[${1%?}]} - 9) / 12 + ${1: -1} - 4)"
}

# layer AT GAIN EFFECT...: whatever the sox effects make. Layers are kept quiet so that their sum cannot clip.
layer() {
    local at=$1 gain=$2 file=$scratch/layer${#layers[@]}.sox
    shift 2
    sox -R -r 44100 -c 1 -n "$file" "$@" vol 0.15 vol "$gain" pad "$at"
    layers+=(-v 1 "$file")
}

# tone AT GAIN LENGTH PITCH [ATTACK]: a struck sine that dies away. A pitch of FROM/TO glides.
tone() { layer "$1" "$2" synth "$3" sine "$4" fade l 0 "$3" "$3" fade h "${5:-0.002}"; }

# whistle AT GAIN LENGTH PITCH [EFFECT...]: a sine that swells and fades.
whistle() { layer "$1" "$2" synth "$3" sine "$4" vol 0.8 "${@:5}" fade h "$(calc "$3 * 0.3")" "$3" "$(calc "$3 * 0.6")"; }

# ring AT GAIN LENGTH PITCH PARTIAL...: a struck body. Each partial is "pitch:gain:length", as factors.
ring() {
    local partial pitch gain length
    for partial in "${@:5}"; do
        IFS=: read -r pitch gain length <<<"$partial"
        tone "$1" "$(calc "$2 * $gain")" "$(calc "$3 * $length")" "$(calc "$4 * $pitch")"
    done
}

# noise AT GAIN LENGTH EFFECT...: sox repeats one stream of noise, so each layer takes a different stretch of it.
noise() {
    local skip
    noiseCount=$((noiseCount + 1))
    skip=$(calc "$noiseCount * 0.037")
    layer "$1" "$2" synth "$(calc "$3 + $skip")" whitenoise vol 0.4 trim "$skip" "${@:4}"
}

# burst AT GAIN LENGTH PITCH Q: a band of noise that starts sharply and dies away.
burst() { noise "$1" "$(calc "$2 * 6")" "$3" bandpass "$4" "$5q" lowpass 8000 fade l 0 -0 "$3" fade h 0.001; }

# swish AT GAIN LENGTH PITCH Q: a band of noise that swells and fades.
swish() {
    noise "$1" "$(calc "$2 * 6")" "$3" bandpass "$4" "$5q" lowpass 8000 fade h "$(calc "$3 * 0.3")" -0 "$(calc "$3 * 0.65")"
}

# mixdown EFFECT...: sums the layers into $scratch/mix.sox and starts afresh.
mixdown() {
    sox -R -m "${layers[@]}" "$scratch/mix.sox" highpass 40 "$@"
    layers=()
}

# cue NAME LENGTH [EFFECT...]: writes a one-shot that starts and ends in silence.
cue() {
    mixdown pad 0 "$2" "${@:3}"
    sox -R -D "$scratch/mix.sox" -b 16 "$output/$1.wav" trim 0 "$2" fade h 0.001 "$2" "$(calc "$2 * 0.3")" norm -3
    echo "$1"
}

# loop NAME LENGTH [EFFECT...]: writes a loop. What rings on past the end is laid over the start, so it has no seam.
loop() {
    mixdown pad 0 5 "${@:3}" rate 22050
    sox -R "$scratch/mix.sox" "$scratch/body.sox" trim 0 "$2"
    sox -R "$scratch/mix.sox" "$scratch/tail.sox" trim "$2"
    sox -R -D -m "$scratch/body.sox" "$scratch/tail.sox" -b 16 "$output/$1.wav" norm -6
    echo "$1"
}

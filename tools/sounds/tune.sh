# shellcheck shell=bash
# The menu's tune: a sixteen-bar waltz in F for thumb piano, guitar and bass. A flute answers in the second half.

eighth=0.25

# A bar a line: bass | guitar chord | flute | melody, as note:eighths with - for a rest.
score='
F2  | A3 C4 F4  |     | A4:2 C5:2 F5:2
A2  | A3 C4 E4  |     | E5:3 D5:1 C5:2
Bb2 | Bb3 D4 F4 |     | D5:2 F5:1 E5:1 D5:2
F2  | A3 C4 F4  |     | C5:4 A4:2
G2  | Bb3 D4 G4 |     | Bb4:2 D5:2 G5:2
D3  | A3 D4 F4  |     | F5:3 E5:1 D5:2
G2  | B3 D4 F4  |     | B4:2 D5:1 E5:1 F5:2
C3  | G3 C4 E4  | G4  | E5:2 D5:1 C5:1 Bb4:2
F2  | A3 C4 F4  | F4  | A4:2 C5:2 F5:2
A2  | A3 C4 E4  | C5  | A5:3 G5:1 E5:2
Bb2 | Bb3 D4 F4 | Bb4 | F5:2 G5:1 F5:1 D5:2
A2  | A3 C4 F4  | A4  | C5:4 A4:1 C5:1
G2  | Bb3 D4 G4 | G4  | D5:3 Bb4:1 G4:2
C3  | Bb3 C4 E4 | Bb4 | C5:2 E5:2 G5:2
F2  | A3 C4 F4  | A4  | F5:6
C3  | G3 Bb3 E4 |     | -:2 C5:2 Bb4:2'

# Each instrument takes AT GAIN NOTE.
thumbPiano() { ring "$1" "$2" 3.6 "$(hz "$3")" 1:1:1 2:0.2:0.5 3:0.07:0.3 5.4:0.06:0.08; }
bass() { ring "$1" "$2" 4 "$(hz "$3")" 1:1:1 2:0.55:0.7 3:0.2:0.4; }
guitar() { layer "$1" "$2" synth 0.9 pluck "$(hz "$3")" vol 0.7 lowpass 1500 fade h 0.006 0.9 0.8; }
flute() {
    whistle "$1" "$2" 1.8 "$(hz "$3")" tremolo 5 22
    whistle "$1" "$(calc "$2 * 0.25")" 1.8 "$(calc "$(hz "$3") * 2")" tremolo 5 40
    swish "$1" "$(calc "$2 * 0.05")" 0.5 "$(calc "$(hz "$3") * 3")" 6
}

# strum AT GAIN NOTE...
strum() {
    local string=0 note
    for note in "${@:3}"; do
        guitar "$(calc "$1 + $((string++)) * 0.014")" "$2" "$note"
    done
}

# Eighths since the start, as seconds. The tune starts just after the file does, so that no note is struck on the seam.
when() { calc "0.06 + ($1) * $eighth"; }

position=0
while IFS='|' read -r root chord held melody; do
    read -ra chord <<<"$chord"
    bass "$(when $position)" 0.5 "${root// /}"
    strum "$(when $position+2)" 0.3 "${chord[@]}"
    strum "$(when $position+4)" 0.22 "${chord[@]}"
    if [[ -n ${held// /} ]]; then flute "$(when $position)" 0.16 "${held// /}"; fi

    accent=0.85
    for note in $melody; do
        if [[ $note != -* ]]; then thumbPiano "$(when $position)" $accent "${note%:*}"; fi
        position=$((position + ${note#*:}))
        accent=0.68
    done
done <<<"${score#?}"

loop menu_tune "$(calc "$position * $eighth")" reverb 55 55 80

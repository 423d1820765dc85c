# shellcheck shell=bash
# The one-shots. Each recipe takes a size factor, by which its variants differ, as does the noise in them.

# Partials of the things that get struck.
wood=(1:1:1 2.32:0.5:0.6 3.9:0.25:0.4)
steel=(1:1:1 1.47:0.55:0.8 2.09:0.4:0.6 2.56:0.2:0.4)
chime=(1:1:1 2:0.22:0.6 3.01:0.08:0.35)

# variants NAME LENGTH RECIPE FACTOR...: writes NAME_1, NAME_2 and so on.
variants() {
    local number=0 factor
    for factor in "${@:4}"; do
        "$3" "$factor"
        cue "$1_$((++number))" "$2" reverb 18 60 25
    done
}

# sized PITCH: a pitch or a glide, scaled by the calling recipe's factor.
sized() {
    calc "${1%/*} * $size"
    if [[ $1 == */* ]]; then echo "/$(calc "${1#*/} * $size")"; fi
}

# All critical hits share a low thump and a rising sparkle, so that they read alike whatever the weapon.
critical() {
    tone 0 0.9 0.5 170/35 0.004
    ring 0.05 0.36 0.6 "$(hz C6)" "${chime[@]}"
    ring 0.10 0.36 0.6 "$(hz F6)" "${chime[@]}"
    ring 0.15 0.3 0.8 "$(hz C7)" "${chime[@]}"
}

# Fingers land a moment before the palm.
slap() {
    local size=$1
    burst 0 0.5 0.05 "$(sized 2600)" 1.2
    burst 0.008 1.1 0.22 "$(sized 1350)" 1.4
    burst 0.008 0.9 0.16 "$(sized 700)" 2
    tone 0.008 0.55 0.2 "$(sized 290/90)"
}
hardSlap() { slap "$1"; burst 0.022 0.6 0.35 1800 1; critical; }

# A short swipe, a crisp cut and the blade's thin ring.
slice() {
    local size=$1
    swish 0 0.22 0.06 "$(sized 2800)" 2
    swish 0.02 0.25 0.11 "$(sized 4800)" 3
    burst 0.03 0.6 0.1 "$(sized 3200)" 1.5
    tone 0.03 0.4 0.12 "$(sized 700/220)"
    ring 0.03 0.14 0.5 "$(sized 3100)" "${steel[@]}"
}
hardSlice() { slice "$1"; swish 0.06 0.25 0.16 3800 3; critical; }

# A hollow, comic bonk with a tick of steel.
bonk() {
    local size=$1
    burst 0 0.5 0.04 1900 1
    tone 0 0.8 0.3 "$(sized 210/70)"
    tone 0 0.8 0.42 "$(sized 520/330)"
    ring 0 0.25 0.3 "$(sized 940)" "${steel[@]}"
}
hardBonk() { bonk "$1"; ring 0 0.4 1 "$(calc "620 * $1")" "${steel[@]}"; critical; }

# A bubble's pop and a small, cheerful "hup".
spawn() {
    local size=$1
    burst 0 0.2 0.04 1200 2
    whistle 0 0.8 0.08 "$(sized 260/720)"
    whistle 0.075 0.5 0.1 "$(sized 620/930)"
    whistle 0.075 0.12 0.1 "$(sized 1240/1860)"
}

# A puff of air and a wobbling "aww" that sinks.
die() {
    local size=$1 harmonic
    tone 0 0.6 0.2 "$(sized 420/110)"
    burst 0 0.25 0.4 800 1
    for harmonic in 1:0.6 2:0.4 3:0.2 4:0.07; do
        whistle 0.02 "${harmonic#*:}" 0.38 "$(sized $((${harmonic%:*} * 560))/$((${harmonic%:*} * 230)))" tremolo 17 45
    done
}

# Heel and toe on grass. It is all noise: a tone would add up when a crowd steps in time.
step() {
    local size=$1
    burst 0 2.2 0.16 "$(sized 260)" 1.5
    swish 0.005 0.14 0.05 "$(sized 1100)" 1
    swish 0.035 0.06 0.06 "$(sized 2400)" 1
}

# The axe bites, the trunk answers and two chips fly.
chop() {
    local size=$1
    burst 0 0.9 0.08 "$(sized 2000)" 1
    burst 0 1.6 0.22 "$(sized 560)" 3
    ring 0 0.7 0.2 "$(sized 240)" "${wood[@]}"
    burst 0.06 0.2 0.05 "$(sized 2900)" 3
    burst 0.105 0.12 0.05 "$(sized 2300)" 3
}

# A pick's clink and a trickle of grit.
mine() {
    local size=$1
    burst 0 0.7 0.06 3400 1
    tone 0 0.4 0.12 "$(sized 330/150)"
    ring 0 0.5 0.45 "$(sized 1750)" "${steel[@]}"
    burst 0.08 0.22 0.06 "$(sized 1500)" 3
    burst 0.135 0.15 0.06 "$(sized 2100)" 3
    burst 0.18 0.1 0.06 "$(sized 1200)" 3
}

# Leaves rustle and a berry comes off its stalk.
pick() {
    local size=$1
    swish 0 0.1 0.07 "$(sized 3300)" 1.2
    swish 0.045 0.07 0.13 "$(sized 4300)" 1.2
    burst 0.06 0.3 0.025 2200 2
    tone 0.06 0.9 0.2 "$(sized 560/3200)" 0.004
}

# Two bright notes a fourth apart.
coin() {
    local size=$1
    burst 0 0.15 0.03 5000 2
    ring 0 0.6 0.25 "$(sized "$(hz C6)")" "${chime[@]}"
    ring 0.055 0.8 0.65 "$(sized "$(hz F6)")" "${chime[@]}"
}

variants rich_hand_hit 0.18 slap 1 0.88 1.13
variants rich_hand_critical 0.5 hardSlap 0.9 0.8
variants fruit_knife_hit 0.26 slice 1 0.9 1.1
variants fruit_knife_critical 0.5 hardSlice 0.92 0.82
variants claw_hammer_hit 0.26 bonk 1 0.9 1.1
variants claw_hammer_critical 0.55 hardBonk 0.88 0.79
variants human_spawn 0.22 spawn 1 0.89 1.12
variants human_die 0.45 die 1 0.86 1.16
variants human_footstep 0.12 step 1 0.82 1.2 1.42
variants lumberjack_chop 0.2 chop 1 0.88 1.14
variants miner_mine 0.28 mine 1 0.9 1.11
variants berry_picker_pick 0.2 pick 1 0.87 1.14
variants coin_in 0.36 coin 1 1.1225

# Plays notes on the instruments of instruments.txt and prints their mix in sox's text format.

BEGIN {
    RATE = 24000
    BLOCK = 24     # samples between updates of pitch and envelope
    HEADROOM = 32  # the dry mix is this far below full scale; render sets the loudness
    PI = atan2(0, -1)
    seed = 20011
}

# The same numbers from every awk, unlike rand().
function between(low, high) {
    seed = seed * 16807 % 2147483647
    return low + (high - low) * seed / 2147483647
}

function addLayer(    layer) {
    layer = $1 SUBSEP (++layers[$1])
    source[layer] = $2
    ratio[layer] = $3
    strength[layer] = $4
    attack[layer] = $5
    decay[layer] = $6 + 0
    release[layer] = $7
    shape[layer] = $8 + 0
    bend[layer] = $9 + 0
}

# Music repeats its notes, so each is made once and kept in `bank`.
function play(name, from, to, start, held, gain,    note, n, i, last, at) {
    note = name SUBSEP from SUBSEP to SUBSEP held
    if (!(note in noteStart)) {
        noteStart[note] = bankLength + 0
        for (n = 1; n <= layers[name]; n++) makeLayer(name SUBSEP n, from, to, held, noteStart[note])
        noteEnd[note] = bankLength
    }
    at = int(start * RATE + 0.5)
    last = noteEnd[note]
    for (i = noteStart[note]; i < last; i++) mix[at++] += gain * bank[i]
    if (at > mixLength) mixLength = at
}

# Quarter sines, so that one note's release under the next one's attack keeps an even power.
function ramp(x) { return x >= 1 ? 1 : x <= 0 ? 0 : sin(x * PI / 2) }

function makeLayer(layer, from, to, held, at,    rise, fall, span, t, pitch, level, target) {
    rise = attack[layer] ~ /%/ ? held * attack[layer] / 100 : attack[layer]
    fall = release[layer] == "-" ? decay[layer] : release[layer]
    span = release[layer] == "-" ? 5 * decay[layer] : held + fall
    if (release[layer] ~ /%/) {
        fall = held * release[layer] / 100
        span = held
    }
    phase = band = low = level = 0
    for (t = BLOCK / RATE; t < span + BLOCK / RATE; t += BLOCK / RATE) {
        pitch = ratio[layer] * from * (to / from) ^ (t < held ? t / held : 1)
        pitch *= 1 + bend[layer] * exp(-t / 0.02)
        target = strength[layer] * ramp(t / rise) * ramp((span - t) / fall)
        if (decay[layer]) target *= exp(-t / decay[layer])
        if (source[layer] == "noise") {
            addNoise(at, pitch, shape[layer], level, target)
        } else if (pitch < 0.45 * RATE) {
            addTone(at, pitch * (1 + shape[layer] * ramp(t / 0.4) * sin(2 * PI * 5.2 * t)), level, target)
        }
        level = target
        at += BLOCK
    }
    if (at > bankLength) bankLength = at
}

function addTone(at, pitch, level, target,    last, turn, slope) {
    turn = 2 * PI * pitch / RATE
    slope = (target - level) / BLOCK
    for (last = at + BLOCK; at < last; at++) bank[at] += (level += slope) * sin(phase += turn)
}

# White noise through a state-variable band-pass, scaled to be about as loud as a tone at any pitch.
function addNoise(at, pitch, q, level, target,    last, slope, angle, g, damping, scale, out) {
    angle = PI * (pitch < 0.4 * RATE ? pitch / RATE : 0.4)
    g = sin(angle) / cos(angle)
    damping = 1 / (1 + g * (g + 1 / q))
    scale = sqrt(1.5 / (g * q * damping))
    slope = (target - level) / BLOCK
    for (last = at + BLOCK; at < last; at++) {
        out = damping * (band + g * (between(-scale, scale) - low))
        band = 2 * out - band
        low += 2 * g * out
        bank[at] += (level += slope) * out
    }
}

# Whatever sounds past the end of a loop wraps round to its start.
function writeMix(loopLength,    count, i) {
    count = loopLength ? loopLength : mixLength
    for (i = count; i < mixLength; i++) mix[i % count] += mix[i]
    print "; Sample Rate " RATE
    print "; Channels 1"
    for (i = 0; i < count; i++) printf "0 %de-8\n", mix[i] * 1e8 / HEADROOM
}

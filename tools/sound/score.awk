# Reads a recipe and hands each of its notes to play() in synth.awk.

BEGIN {
    setting["tempo"] = 60
    setting["bar"] = 4
    setting["loop"] = 0
    setting["room"] = 0
    setting["level"] = 0
}

{ sub(/(^|[ \t])#.*/, "") }
NF == 0 { next }
FILENAME == ARGV[1] { addLayer(); next }

/^[ \t]/ {
    if (instrument == "") fail("notes before any instrument")
    readNotes($0)
    next
}

$1 in setting {
    if (instrument != "") fail("settings come before the voices")
    if (NF != 2 || $2 !~ ($1 ~ /room|level/ ? "^-?[0-9]+$" : "^[0-9.]+$")) fail("bad value for " $1)
    setting[$1] = $2 + 0
    next
}

{
    if (!match($0, /^[a-z]+( +[-+]?[0-9]+)?:/)) fail("expected a setting or 'instrument: notes'")
    notes = substr($0, RLENGTH + 1)
    split(substr($0, 1, RLENGTH - 1), head, " ")
    instrument = head[1]
    if (!(instrument in layers)) fail("unknown instrument " instrument)
    voiceGain = 10 ^ (head[2] / 20)
    beat = 0
    noteLength = 1
    readNotes(notes)
}

END {
    if (failed) exit 1
    if (!mixLength) fail("no notes")
    loopSamples = int(seconds(setting["loop"]) * RATE + 0.5)
    print loopSamples, setting["room"], setting["level"] > settings
    writeMix(loopSamples)
}

function fail(message) {
    print FILENAME ":" FNR ": " message > "/dev/stderr"
    failed = 1
    exit 1
}

function seconds(beats) { return beats * 60 / setting["tempo"] }

function readNotes(text,    words, count, i, bars) {
    count = split(expandRepeats(text), words, " ")
    for (i = 1; i <= count; i++) {
        if (words[i] != "|") {
            readNote(words[i])
            continue
        }
        bars = beat / setting["bar"]
        if ((bars - int(bars + 0.5)) ^ 2 > 1e-6) fail("bar line at beat " beat)
    }
}

# "(A B)x2" becomes "A B A B", innermost group first.
function expandRepeats(text,    group, times, copies) {
    while (match(text, /\([^()]*\)x[0-9]+/)) {
        split(substr(text, RSTART + 1, RLENGTH - 1), group, /\)x/)
        copies = " "
        for (times = group[2] + 0; times > 0; times--) copies = copies group[1] " "
        text = substr(text, 1, RSTART - 1) copies substr(text, RSTART + RLENGTH)
    }
    return text
}

function readNote(word,    parts, range, beats, chord, count, i) {
    if (split(word, parts, ":") > 1) noteLength = parts[2]
    if (noteLength !~ /^[0-9.]+(~[0-9.]+)?$/) fail("bad length in " word)
    beats = split(noteLength, range, "~") > 1 ? between(range[1], range[2]) : noteLength + 0
    if (beats <= 0) fail("bad length in " word)
    count = parts[1] == "-" ? 0 : split(parts[1], chord, "+")
    for (i = 1; i <= count; i++) sound(chord[i], beats, voiceGain / sqrt(count))
    beat += beats
}

function sound(pitch, beats, gain,    ends, from, to) {
    if (split(pitch, ends, "~") > 1) {
        from = to = exp(between(log(hertz(ends[1])), log(hertz(ends[2]))))
        gain *= between(0.3, 1)
    } else {
        to = hertz(ends[split(pitch, ends, ">")])
        from = hertz(ends[1])
    }
    play(instrument, from, to, seconds(beat), seconds(beats), gain)
}

function hertz(pitch,    semitone) {
    if (pitch ~ /^[1-9][0-9.]*$/) return pitch + 0
    if (pitch !~ /^[A-G][#b]?[0-8]$/) fail("bad pitch " pitch)
    semitone = index("C D EF G A B", substr(pitch, 1, 1)) - 1 + (pitch ~ /#/) - (pitch ~ /b/)
    return 440 * 2 ^ (substr(pitch, length(pitch)) - 4 + (semitone - 9) / 12)
}

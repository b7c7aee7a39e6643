#!/usr/bin/env bash
# Starts the real program on the display that it is given, and clicks and types in its window.
set -euo pipefail
program=$1
folder=$(mktemp -d)
log=$folder/log
trap 'status=$?; kill "${game:-}" 2>/dev/null && kill -CONT "$game" || true; ((status == 0)) || tail -n 20 "$log"; rm -rf "$folder"' EXIT
cd /

# usage: await COUNT LINE [COMMAND...]; repeats the command until the log holds the line that often.
await() {
    local count=$1 line=$2 deadline=$((SECONDS + 60))
    shift 2
    until (($(grep -cxF "$line" "$log") >= count)); do
        kill -0 "$game" && ((SECONDS < deadline)) || { echo "never saw: $line"; exit 1; }
        "$@"
        xdotool sleep 0.05
    done
}

# The log goes through a pipe, which no limit on the size of files can stop.
start() {
    : >"$log"
    env --default-signal=INT "$@" "$program" --verbose --data-dir "$folder/data" 2> >(exec cat >"$log") &
    game=$!
    await 1 "first frame shown"
    window=$(xdotool search --name '^Tolvane$')
    xdotool windowfocus "$window"
    width=960 height=640
}

# At a design point, whatever the window's size.
click() { xdotool mousemove --window "$window" $(($1 * width / 960)) $(((640 - $2) * height / 640)) click 1; }

# Play, the direct mode's card and level 1; none of these points means anything on the other two screens.
towardsLevelOne() { click 436 267; click 100 150; click 168 390; }

for renderer in opengl software; do
    start SDL_RENDER_DRIVER=$renderer SDL_AUDIODRIVER=dummy
    xdotool getwindowgeometry "$window" | grep -q 960x640
    width=1400 height=500
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" $width $height
    await 1 "loop count :0" towardsLevelOne

    xdotool key Escape
    await 1 "game held"
    click 365 220
    await 1 "game goes on"
    xdotool windowunmap --sync "$window"
    await 2 "game held"
    xdotool windowmap --sync "$window" windowfocus "$window"
    await 2 "game goes on"
    xdotool key Escape
    await 3 "game held"
    click 595 220
    wait "$game"
done

# The progress is saved on the way out. A save that failed while the game ran shows it: nothing else would retry it
# once the program has been frozen. No file may grow until then, so the save that the damaged file calls for fails.
for signal in TERM INT; do
    rm -rf "$folder/data"
    mkdir -p "$folder/data"
    printf '9=4\ndamage\n' >"$folder/data/progress.ini"
    start --ignore-signal=XFSZ prlimit --fsize=0:unlimited --
    grep -q "^tolvane: cannot save $folder/data/progress.ini" "$log"
    kill -STOP "$game"
    prlimit --pid "$game" --fsize=unlimited
    kill -$signal "$game"
    kill -CONT "$game"
    wait "$game"
    [[ $(<"$folder/data/progress.ini") == 9=4 && $(<"$folder/data/progress.ini.damaged") == $'9=4\ndamage' ]]
done

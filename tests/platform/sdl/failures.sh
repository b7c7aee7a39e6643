#!/usr/bin/env bash
# Whatever keeps the program from running is said in one line, with a failing exit status; otherwise it is silent.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$1" "$folder/tolvane"
program=("$folder/tolvane" --data-dir "$folder/data")
export SDL_AUDIODRIVER=dummy

# usage: fails WORDS COMMAND...
fails() {
    local words=$1 said status=0
    shift
    # The MP3 decoder has a remark of its own on a damaged file.
    said=$(timeout 60 "$@" 2>&1 | grep -v libmpg123) || status=$?
    [[ $status == 1 && $said == "tolvane: "*"$words"* && $said != *$'\n'* ]] && return
    echo "$* ended with $status and said: $said"
    exit 1
}

"${program[@]}" --help | grep -q -- --data-dir
"${program[@]}" --version | grep -qE '^Tolvane [0-9.]+$'
fails "unknown option --fast" "${program[@]}" --fast
fails "needs a folder" "${program[@]}" --data-dir
fails "assets is missing" "${program[@]}"

cp -r "$(dirname "$1")/assets" "$folder/assets"
fails "no display" env -u DISPLAY -u WAYLAND_DISPLAY "${program[@]}"

for asset in main/play1.png main/bg.png sounds/mainmusic.mp3; do
    mv "$folder/assets/$asset" "$folder/whole"
    fails "$asset" "${program[@]}"
    head -c 20 "$folder/whole" >"$folder/assets/$asset"
    fails "$asset" "${program[@]}"
    mv "$folder/whole" "$folder/assets/$asset"
done

# Without --verbose, and without a sound device, it runs and says nothing.
env -u SDL_AUDIODRIVER "${program[@]}" >"$folder/said" 2>&1 &
timeout 60 xdotool search --sync --name '^Tolvane$' >/dev/null
kill $!
wait $!
[[ ! -s $folder/said ]] || { cat "$folder/said"; exit 1; }

# usage: windows COUNT; waits until that many windows of the game are open.
windows() {
    local deadline=$((SECONDS + 60))
    until (($(xdotool search --name '^Tolvane$' 2>/dev/null | wc -l) == $1)); do
        ((SECONDS < deadline)) || { echo "never saw $1 windows"; exit 1; }
        sleep 0.1
    done
}

# A second copy on the same progress is turned away before it reads or writes anything, and the first plays on.
# A damaged file would make any copy that read it keep the original and save at once.
data=$folder/data
"${program[@]}" 2>"$folder/first" &
first=$!
windows 1
printf '9=4\ndamage\n' >"$data/progress.ini"
fails "the game is already running with its progress in $data" "${program[@]}"
[[ $(ls -A "$data") == progress.ini && $(<"$data/progress.ini") == $'9=4\ndamage' ]]
kill -0 $first

# Another folder is free.
"$folder/tolvane" --data-dir "$folder/other" &
windows 2
kill $! && wait $!

# A copy that was killed holds nothing: the next one starts, and reads and keeps the damaged file.
kill -KILL $first
wait $first || true
windows 0
[[ ! -s $folder/first ]] || { cat "$folder/first"; exit 1; }
"${program[@]}" 2>"$folder/next" &
windows 1
kill $! && wait $!
[[ $(<"$folder/next") == "tolvane: $data/progress.ini is damaged; using what can be read of it, and keeping it as $data/progress.ini.damaged" ]]
[[ $(<"$data/progress.ini") == 9=4 && $(<"$data/progress.ini.damaged") == $'9=4\ndamage' ]]

# An empty or a relative XDG_DATA_HOME counts as unset, so the progress is read where it always was.
home=$folder/home
mkdir -p "$home/.local/share/Tolvane" "$folder/start"
for dataHome in "" relative; do
    printf '9=4\ndamage\n' >"$home/.local/share/Tolvane/progress.ini"
    env -C "$folder/start" HOME="$home" XDG_DATA_HOME="$dataHome" "$folder/tolvane" 2>/dev/null &
    windows 1
    kill $! && wait $!
    [[ $(<"$home/.local/share/Tolvane/progress.ini") == 9=4 && -z $(ls -A "$folder/start") ]]
    rm "$home/.local/share/Tolvane/progress.ini.damaged"
done

# An empty or a relative HOME is no folder either, as an unset one is not.
for home in "" relative; do
    fails "there is no folder for the progress (try --data-dir): neither XDG_DATA_HOME nor HOME is an absolute folder" \
        env -C "$folder/start" -u XDG_DATA_HOME HOME="$home" "$folder/tolvane"
done
[[ -z $(ls -A "$folder/start") ]]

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

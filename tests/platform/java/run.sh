#!/usr/bin/env bash
# usage: run.sh complete|bare JAVAC JAVA LIBRARY ASSETS [SANITIZER_LIBRARY]
# Plays the game in a real virtual machine that checks every JNI call.
set -euo pipefail
host=$1 javac=$2 java=$3 library=$4 assets=$5 sanitizer=${6:-}
here=$(dirname "$0")
folder=$(mktemp -d)
trap 'status=$?; ((status == 0)) || tail -n 30 "$folder/said"; rm -rf "$folder"' EXIT

"$javac" -d "$folder" "$here"/*.java "$here/$host"/*.java
# The sanitizer must find the C++ library at start to follow exceptions, and must leave SIGSEGV to the machine.
LD_PRELOAD=${sanitizer:+$sanitizer libstdc++.so.6} ASAN_OPTIONS=detect_leaks=0:handle_segv=0 \
    "$java" -Xcheck:jni -cp "$folder" org.tolvane.Play "$host" "$library" "$assets" "$folder" >"$folder/said" 2>&1

grep -qx played "$folder/said"
grep -q '^D/main: ' "$folder/said"
grep -qxF 'loop count :0' "$folder/said"
if grep -iE 'warning|JNI' "$folder/said"; then exit 1; fi

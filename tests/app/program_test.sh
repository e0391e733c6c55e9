#!/usr/bin/env bash
# Usage: program_test.sh PROGRAM, with a display. How the real program starts, refuses to start, and ends.
set -eu
source "$(dirname "$0")/window_player.sh"
program=$1
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -9 $game; rm -rf "$data"' EXIT

# expect STATUS TEXT COMMAND...
expect() {
    local status=0 output
    output=$(timeout 30 "${@:3}" --data-dir "$data" 2>&1) || status=$?
    [[ $status == "$1" && $output == *"$2"* ]] || fail "${*:3}: wanted $1 and \"$2\", got $status: $output"
}

expect 2 "Usage:" "$program" --no-such-flag
expect 2 "540x960" "$program" --size 0x10
expect 2 "Block:12" "$program" --level Nowhere:1
expect 1 "no display" env -u DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$program"
expect 1 "OpenGL ES 2" env SDL_VIDEODRIVER=dummy "$program"

SDL_AUDIODRIVER=none "$program" --data-dir "$data" --size 180x320 &
game=$!
timeout 30 xdotool search --sync --name '^Brimwold$' > /dev/null || fail "no window appeared"
expect 1 "already running" "$program"
sleep 1
kill -TERM $game
wait $game || fail "the game did not end cleanly when asked to"
game=
grep -q "without sound" "$data/brimwold.log" || fail "the log does not mention the missing sound device"
! grep "engine fault" "$data/brimwold.log"

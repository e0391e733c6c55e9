#!/usr/bin/env bash
# Usage: first_level_test.sh PROGRAM, with a display. A new player wins level 1 with the mouse in the real window.
set -eu
data=$(mktemp -d)
log=$data/brimwold.log
SDL_AUDIODRIVER=dummy "$1" --data-dir "$data" --size 270x480 &
game=$!
trap 'kill -9 $game; rm -rf "$data"' EXIT
window=$(timeout 30 xdotool search --sync --name '^Brimwold$')

# click_until X Y TEXT: clicks as an impatient player does, until the log shows that the click has arrived.
click_until() {
    for _ in {1..90}; do
        grep -qs "$3" "$log" && return
        xdotool mousemove --window "$window" "$1" "$2" click 1
        sleep 0.5
    done
    echo "The log never said \"$3\":"
    cat "$log"
    exit 1
}

click_until 135 372 "SET UP GAME 1 "  # Play
click_until 204 229 "FINISH LEVEL 1"  # the pin's ring
click_until 135 376 "SET UP GAME 2 "  # Next
! grep "engine fault" "$log"

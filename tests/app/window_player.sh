# Sourced by the tests that play the real program in a window: starts it as a new player would, and clicks.

fail() {
    echo "$1"
    exit 1
}

# start_game PROGRAM DATA [FLAG...]: starts the game at 270x480 on the data folder DATA and waits for its window.
# Sets `game`, `window` and `log`; the caller's EXIT trap ends the game.
start_game() {
    log=$2/brimwold.log
    SDL_AUDIODRIVER=dummy "$1" --data-dir "$2" --size 270x480 "${@:3}" &
    game=$!
    window=$(timeout 30 xdotool search --sync --name '^Brimwold$')
}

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

# stop_game: ends the game as the window manager would, and demands that it ended cleanly and without faults.
stop_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game did not end cleanly when asked to"
    game=
    if grep "engine fault" "$log"; then exit 1; fi
}

#!/usr/bin/env bash
# Usage: first_level_test.sh PROGRAM, with a display. A new player wins level 1 with the mouse in the real window.
set -eu
source "$(dirname "$0")/window_player.sh"
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -9 $game; rm -rf "$data"' EXIT
start_game "$1" "$data"

click_until 135 372 "SET UP GAME 1 "  # Play
click_until 204 229 "FINISH LEVEL 1"  # the pin's ring
click_until 135 376 "SET UP GAME 2 "  # Next
stop_game

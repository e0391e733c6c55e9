#!/usr/bin/env bash
# Usage: installed_test.sh BUILD, with a display. The game as `cmake --install` lays it out: it starts from any
# folder and reaches the home screen, and the desktop finds its entry, its icon and the licences of what it uses.
set -eu
source "$(dirname "$0")/window_player.sh"
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -9 $game; rm -rf "$work"' EXIT

prefix=$work/prefix
cmake --install "$1" --prefix "$prefix" > /dev/null

entry=$prefix/share/applications/brimwold.desktop
grep -qx "Exec=brimwold" "$entry" || fail "the desktop entry does not start the game"
grep -qx "Icon=brimwold" "$entry" || fail "the desktop entry names no icon"
[[ -s $prefix/share/icons/hicolor/scalable/apps/brimwold.svg ]] || fail "the icon is missing"
licences=$prefix/share/doc/brimwold/licences
# Every licence file that the credits name ships beside them.
for file in $(grep -o '`[^`]*\.txt`' "$licences/CREDITS.md" | tr -d '`'); do
    [[ -s $licences/$file ]] || fail "the licence $file is missing"
done

# play_from FOLDER DATA: starts the installed game in FOLDER and clicks Play, which answers once home is up.
play_from() {
    cd "$1"
    start_game "$prefix/bin/brimwold" "$2"
    click_until 135 372 "SET UP GAME 1 "
    stop_game
}

play_from / "$work/data"
mkdir "$work/elsewhere"
play_from "$work/elsewhere" saves  # a data folder relative to where the player is
[[ -f $work/elsewhere/saves/save.db ]] || fail "the relative data folder was not used"

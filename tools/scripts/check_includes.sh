#!/usr/bin/env bash
# Checks that includes point one way and that libraries stay behind the engine (docs/architecture.md).
set -eu
cd "$(dirname "$(readlink -f "$0")")/../../src"

# What each folder may include besides itself. Only the engine and the services talk to devices.
declare -A may_use=(
    [platform]=""
    [engine]="platform"
    [frame]="engine"
    [pinpull]="engine frame"
    [iqkit]="engine frame"
    [iqlevels]="engine frame iqkit"
    [tiles]="engine frame"
    [services]="platform engine frame"
    [app]="platform engine frame pinpull iqkit iqlevels tiles services"
)
libraries='SDL|GLES|EGL/|GL/|box2d/|sqlite3|curl/|yaml-cpp/'
include='^\s*#\s*include\s*'

status=0
# complain WHY, with the offending lines on standard input; true when there were any.
complain() {
    awk -v why="$1" '{print "src/" $0 "  <- " why} END {exit NR == 0}'
}

for folder in */; do
    folder=${folder%/}
    if [[ ! -v may_use[$folder] ]]; then
        echo "src/$folder: say in $(basename "$0") what this folder may include"
        status=1
        continue
    fi
    allowed=$(echo $folder ${may_use[$folder]} | tr ' ' '|')
    grep -rnP "$include(\"(?!($allowed)/(?!.*\.\./)))" "$folder" | complain "$folder may include only $allowed" && status=1
    if [[ $folder != platform && $folder != engine ]]; then
        grep -rnP "$include<($libraries)" "$folder" | complain "game code includes no library header" && status=1
    fi
done
exit $status

# Sourced by ./play and ./check, from the project's root: installs what is missing, and builds.

build_packages=(
    ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libbox2d-dev libsqlite3-dev libyaml-cpp-dev libcurl4-openssl-dev nlohmann-json3-dev
    libcli11-dev libfmt-dev libglm-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-nanum libdbus-1-dev libfluidsynth-dev libvorbis-dev timgm6mb-soundfont
    # Either JACK will do. Left to choose, apt takes the older one and removes the newer, which players often have.
    'libjack-jackd2-dev|libjack-dev'
)
# COMMAND:PACKAGE, for tools that people often have from elsewhere.
build_commands=(g++:g++ cmake:cmake node:nodejs npm:npm)

# installed PACKAGE: true when dpkg has it installed.
installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2> /dev/null) == installed* ]]
}

# install_missing NEED...: each a PACKAGE, a COMMAND:PACKAGE, or A|B for either package (A when it has neither).
install_missing() {
    if ! command -v apt-get > /dev/null; then
        echo "This is not a Debian system, so make sure yourself that it has the likes of: ${*##*:}"
        return
    fi

    local need choice missing=()
    for need in "$@"; do
        if [[ $need == *:* ]]; then
            command -v "${need%:*}" > /dev/null || missing+=("${need#*:}")
            continue
        fi
        for choice in ${need//|/ }; do
            installed "$choice" && continue 2
        done
        missing+=("${need%%|*}")
    done
    ((${#missing[@]})) || return 0

    echo "Installing with apt: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    # Never removes a package: apt stops instead, and says which.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends --no-remove ca-certificates "${missing[@]}"
}

install_assets() {
    cmp -s package-lock.json node_modules/.installed-lock && return
    echo "Installing with npm: the fonts and the prop pictures"
    npm ci --ignore-scripts --no-audit --no-fund
    cp package-lock.json node_modules/.installed-lock
}

# One job for each core, as far as there is a gigabyte of memory for each.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/MemTotal/ {print int($2 / 1048576) + 1}' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build [TARGET]
build() {
    [[ -f build/build.ninja ]] || cmake --preset release
    cmake --build --preset release --parallel "$(job_count)" --target "${1:-all}"
}

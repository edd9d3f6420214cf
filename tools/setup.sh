#!/usr/bin/env bash
# Shared by ./play and ./check: install the missing system packages, then configure and build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

install_missing() {
    local wanted missing=()
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$root/packages.txt")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${#missing[@]} missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Installing them needs administrator rights and sudo is not here: run this once as root." >&2
            exit 1
        fi
        echo "This needs administrator rights, so it runs apt-get through sudo."
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_preset() {
    local preset="$1"
    export CCACHE_DIR="${CCACHE_DIR:-$root/build/.ccache}"
    cmake --preset "$preset" -S "$root" >/dev/null
    cmake --build "$root/build/$preset" -j "${TILVARO_JOBS:-$(nproc)}"
}

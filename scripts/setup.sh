#!/usr/bin/env bash
# Installs the Debian packages that are missing. This is the only list of them.
#
#   scripts/setup.sh play    what building, baking and playing need
#   scripts/setup.sh test    those and what the tests need
#   scripts/setup.sh ci      those and what the further checks need
set -euo pipefail

play=(
    # building
    g++ cmake ninja-build pkg-config
    # window, input, pictures, fonts, sound
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev zlib1g-dev
    # drawing, with a software renderer for machines that have no GPU
    libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev
    # save, tables, web requests
    libsqlite3-dev libtinyxml2-dev rapidjson-dev libcurl4-openssl-dev ca-certificates
    # options, formatting
    libcli11-dev libfmt-dev
    # baking pictures
    librsvg2-dev libstb-dev fonts-lato
    # baking sound
    abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-mp3
)
test=(libgtest-dev libgmock-dev libcpp-httplib-dev ccache)
ci=(clang-format git)

case "${1:-play}" in
    play) wanted=("${play[@]}") ;;
    test) wanted=("${play[@]}" "${test[@]}") ;;
    ci) wanted=("${play[@]}" "${test[@]}" "${ci[@]}") ;;
    *) echo "usage: $0 [play|test|ci]" >&2; exit 2 ;;
esac

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. If the build fails, install its equivalents of: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing${as_root[*]:+ through sudo}: ${missing[*]}" >&2
# One broken package source should not stop an install that the others can serve.
"${as_root[@]}" apt-get update -qq >&2 || true
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2

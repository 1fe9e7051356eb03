#!/usr/bin/env bash
# Random play from new, mid-game and finished saves, best run on the sanitizer build. Prints each failing seed.
#   scripts/monkey.sh [DRIVER [FIRST_SEED [LAST_SEED [FRAMES [JOBS]]]]]
set -u
export driver=${1:-build-asan/pelmora-drive} frames=${4:-10000}

set_up() {
    case $(($1 % 3)) in
    1) printf '%s\n' home 'cleared 1 3 4' 'outfit 1 25 2 10' 'recruit 2' 'give 1 20000' 'give 2 300' home ;;
    2) printf '%s\n' home 'cleared 3 5 8' 'recruit 2' 'recruit 3' 'recruit 4' 'outfit '{1..4}' 70 4 40' 'floor 72' \
        'give 1 9000000' 'give 2 90000' 'give 3 500' home ;;
    esac
}

play() {
    local output
    if output=$({ set_up "$1"; echo "monkey $frames"; } | timeout 900 "$driver" --seed "$1" - 2>&1); then
        echo "seed $1: $frames frames"
    else
        echo "seed $1: FAILED with status $?"$'\n'"$(head -30 <<<"$output")"
        return 1
    fi
}

export -f set_up play
seq "${2:-1}" "${3:-100}" | xargs -P "${5:-3}" -I{} bash -c 'play {}'

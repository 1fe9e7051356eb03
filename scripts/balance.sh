#!/usr/bin/env bash
# Measures the balance: the campaign from a new save, then every stage and every tower block with fitting gear.
# The bot never dodges, so whatever it wins a player can. Prints a line to a battle, and fails if one is not won.
#   scripts/balance.sh [DRIVER [JOBS]]
set -u
export driver=${1:-build/pelmora-drive}

# The first hero as a player would have it at level $1.
outfit() {
    local level=$(($1 < 70 ? $1 : 70))
    local quality=$((level < 5 ? 0 : level < 28 ? 1 : level < 45 ? 2 : level < 55 ? 3 : 4))
    echo "outfit 1 $level $quality $((level * 5 / 7))"
}

stage() {
    local n=$((($2 - 1) * 8 + $3))
    printf '%s\n' 'cleared 3 5 8' "$(outfit $(($1 == 1 ? n : $1 == 2 ? 40 + n / 2 : 60 + n / 4)))" "battle $*" fight \
        'wait NodeWin'
}

block() {
    printf '%s\n' 'cleared 3 5 8' "$(outfit $((17 + $1)))" "floor $1" 'tap floorBtn' 'tap enterBtn' fight \
        'wait endButton' "$( (($1 < 67)) && echo 'wait goButton 1')"
}

play() {
    local output
    if output=$({ echo home; "$@"; } | "$driver" - 2>&1); then
        echo "$*: won"
    else
        echo "$*: NOT WON"$'\n'"$output"
        return 1
    fi
}

export -f outfit stage block play
printf 'home\ncampaign 40 8\n' | "$driver" - || exit
printf '%s\n' 'stage '{1..3}\ {1..5}\ {1..8} 'block '{1..67..6} | xargs -P "${2:-$(nproc)}" -I{} bash -c 'play {}'

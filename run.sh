#!/usr/bin/env bash
# Installs what is missing, builds the game and its content, and starts it with the given arguments.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/scripts/setup.sh" play
# A folder that has built the tests keeps them; a new one does without.
options=()
[[ -f $root/build/CMakeCache.txt ]] || options=(-DPELMORA_TESTS=OFF)
"$root/scripts/build.sh" default build "${options[@]}" -- pelmora assets
exec "$root/build/pelmora" "$@"

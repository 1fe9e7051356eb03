#!/usr/bin/env bash
# Configures a preset and builds it: scripts/build.sh PRESET FOLDER [CMAKE-OPTION...] [-- TARGET...]
# Progress goes to standard error, which leaves standard output to whatever runs next.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1 folder=$2
shift 2
options=()
while (($#)) && [[ $1 != -- ]]; do
    options+=("$1")
    shift
done
(($#)) && shift

# A compiler takes up to about a gigabyte, so a machine with many cores and little memory runs fewer of them.
jobs=$(nproc)
gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo 2>/dev/null || true)
if [[ -n $gigabytes ]] && ((gigabytes < jobs)); then jobs=$((gigabytes > 1 ? gigabytes : 1)); fi

cmake --preset "$preset" --log-level=WARNING "${options[@]}" >/dev/null
cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}" --target "${@:-all}" >&2

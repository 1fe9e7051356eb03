#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display or sound card.
# Arguments go to ctest: ./test.sh -L play, ./test.sh -R Texture
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

scripts/setup.sh test
scripts/build.sh "${PELMORA_PRESET:-default}" build -DPELMORA_TESTS=ON
exec ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"

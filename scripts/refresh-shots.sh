#!/usr/bin/env bash
# Takes new reference pictures for the scenes in tests/shots, after a change of look that is meant. Each scene is
# played twice, and its picture is kept only when both plays draw the same. Look at the new pictures before committing
# them. Usage: scripts/refresh-shots.sh [SCENE...]   (fight, home, panel; all of them when none is named)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

scripts/setup.sh test
scripts/build.sh "${PELMORA_PRESET:-default}" build -DPELMORA_TESTS=ON
scenes="${*:-[a-z]+}"
PELMORA_REFRESH_SHOTS=1 ctest --test-dir build --parallel 3 --output-on-failure --no-tests=error \
    -R "^Scenes/ShotsTest\.LooksAsItsReferenceDoes/(${scenes// /|})( |\$)"
git status --short tests/shots

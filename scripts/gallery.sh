#!/usr/bin/env bash
# Writes a picture of every screen, popup, battle mode and lesson, at each window shape the game lays itself out for,
# into one folder: SCRIPT-NNN-SCREEN-WxH.png, so that the three shapes of one screen sort together. They are the
# screens that the overlap check looks at (tests/play/look), and what it finds is printed beside them.
# Usage: scripts/gallery.sh OUT_DIR   (after a build)
set -euo pipefail
root="$(dirname "$(readlink -f "$0")")/.."
out="${1:?usage: scripts/gallery.sh OUT_DIR}"
drive="$root/build/pelmora-drive"
[[ -x "$drive" ]] || { echo "build first: ./test.sh or ninja -C build" >&2; exit 1; }
mkdir -p "$out"
out="$(readlink -f "$out")"
: >"$out/findings.txt"

status=0
for script in "$root"/tests/play/look/*.play; do
    name="$(basename "$script" .play)"
    pids=()
    for window in 960x640 1136x640 1400x640; do
        # Pad the width so that the shapes sort by size.
        shape="$(printf '%04dx%s' "${window%x*}" "${window#*x}")"
        { echo "gallery $out/$name- -$shape"; cat "$script"; } | "$drive" --window "$window" - >>"$out/findings.txt" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || status=1; done
done
cat "$out/findings.txt"
echo "$(find "$out" -name '*.png' | wc -l) pictures in $out"
exit "$status"

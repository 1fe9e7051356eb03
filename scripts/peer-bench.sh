#!/usr/bin/env bash
# Measures what a frame of the 30-monster fight costs beside a peer game (the package installed below) in the first
# level of its first world, and beside the bare program (pelmora-bare), which draws only what any 2D game must. All of
# them run in turn in one virtual display of 1136 x 640, in a window of that size, silent, on Mesa's software
# renderer, and the rounds interleave them so that a change in the machine's load falls on all alike. Each is timed by
# the same frame clock (pelmora-frameclock.so, preloaded), over a stretch of frames after its start-up:
#   cpu   processor time a frame, over all the threads of the process
#   median, p95   the time from one shown frame to the next
#   peak  the process's peak resident memory (VmHWM)
# The peer is a yardstick only: it is installed here for the measurement, and the project needs nothing of it.
# Usage: scripts/peer-bench.sh [ROUNDS [BUILD...]]   (after a build, on a quiet machine)
#   ROUNDS  5 unless given
#   BUILD   build folders whose fights are measured, each in every round (this checkout's build unless given); to
#           weigh one change against another, give the folders of two checkouts. The bare program and the frame
#           clock come from the first.
# PEER_BENCH_SKIP and PEER_BENCH_FRAMES change the frames skipped at the start (100) and measured (400).
# PEER_BENCH_THREADS gives the renderer that many threads in every program, as on a machine of that many cores; unless
# given, it takes one a core, and its threads' upkeep weighs more on a frame the more there are.
set -euo pipefail
root="$(dirname "$(readlink -f "$0")")/.."
rounds="${1:-5}"
skip="${PEER_BENCH_SKIP:-100}"
frames="${PEER_BENCH_FRAMES:-400}"
threads="${PEER_BENCH_THREADS:-}"
usage="usage: scripts/peer-bench.sh [ROUNDS [BUILD...]]"
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "$usage" >&2; exit 2; }
if ! [[ "$skip" =~ ^[0-9]+$ && "$frames" =~ ^[1-9][0-9]*$ && "$threads" =~ ^([1-9][0-9]*)?$ ]]; then
    echo "PEER_BENCH_SKIP, _FRAMES or _THREADS is no count" >&2
    exit 2
fi
(($#)) && shift
(($#)) || set -- "$root/build"
builds=()
for folder in "$@"; do
    if [[ ! -f "$folder/build.ninja" ]]; then
        echo "$folder is no build folder: ./test.sh or scripts/build.sh builds one" >&2
        exit 1
    fi
    # Timed as it is shipped: sanitizers would slow the fight, and the frame clock could not be loaded into the peer.
    if ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$folder/CMakeCache.txt" ||
        grep -q '^PELMORA_SANITIZE:STRING=.' "$folder/CMakeCache.txt"; then
        echo "$folder is no release build: a checkout's ./test.sh, or scripts/build.sh default build, makes one" >&2
        exit 1
    fi
    builds+=("$(readlink -f "$folder")")
done
build="${builds[0]}"
ninja -C "$build" pelmora-bench pelmora-bare pelmora-frameclock >/dev/null
for folder in "${builds[@]:1}"; do ninja -C "$folder" pelmora-bench >/dev/null; done
# One fight for each build: "fight" alone, or "fight1", "fight2"... in the order given.
fights=()
if ((${#builds[@]} == 1)); then
    fights=(fight)
else
    for i in "${!builds[@]}"; do fights+=("fight$((i + 1))"); done
fi
names=(peer bare "${fights[@]}")

peer=/usr/games/supertux2
peerLevel=/usr/share/games/supertux2/levels/world1/welcome_antarctica.stl
# Standing where the level starts, the peer's hero is run down within seconds and the level starts over. Set down
# instead on the row of blocks a few steps on, he stays in the same view while the walking enemies pass under him.
peerPlace=424,420

# The measurement's own packages, which are no part of the project's set-up.
missing=()
[[ -x "$peer" ]] || missing+=(supertux)
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
command -v glxinfo >/dev/null || missing+=(mesa-utils)
command -v import >/dev/null || missing+=(imagemagick)
if ((${#missing[@]})); then
    command -v apt-get >/dev/null || { echo "install these first: ${missing[*]}" >&2; exit 1; }
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "installing for the measurement${as_root[*]:+ through sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
        >/dev/null
fi
peerVersion="$("$peer" --version 2>/dev/null | head -1)"
[[ "$peerVersion" == *0.6.3* ]] || echo "warning: the peer is $peerVersion, not 0.6.3" >&2

work="$(mktemp -d -t peer-bench-XXXXXX)"
running=""
display=""
cleanUp() {
    [[ -n "$running" ]] && kill -KILL "$running" 2>/dev/null
    [[ -n "$display" ]] && kill "$display" 2>/dev/null
    wait 2>/dev/null
    return 0
}
trap cleanUp EXIT

# One display for everything, numbered by the server itself so that it takes none that is in use.
exec 3>"$work/display-number"
Xvfb -displayfd 3 -screen 0 1136x640x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
display=$!
exec 3>&-
for _ in $(seq 100); do [[ -s "$work/display-number" ]] && break; sleep 0.1; done
[[ -s "$work/display-number" ]] || { echo "the virtual display did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=":$(head -1 "$work/display-number")"
export DISPLAY
# The same software renderer for all three.
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
unset MESA_LOADER_DRIVER_OVERRIDE LP_NUM_THREADS
[[ -n "$threads" ]] && export LP_NUM_THREADS="$threads"

brightness() {
    import -window root -colorspace gray -format '%[fx:mean]' info: 2>/dev/null || echo 0
}
isBright() { awk -v mean="$(brightness)" 'BEGIN { exit !(mean > 0.3) }'; }

# The peer shows its level's title card until a key is pressed; the clock starts when the level is on the screen.
bringPeerToItsLevel() {
    local window
    window="$(timeout 120 xdotool search --sync --pid "$running" | head -1)" || return 1
    for _ in $(seq 120); do
        isBright && { touch "$work/start"; return 0; }
        xdotool windowfocus "$window" key --window "$window" Return 2>/dev/null || true
        sleep 0.5
    done
    return 1
}

# NAME ROUND COMMAND...: runs the command under the frame clock and leaves its line in $work/NAME-ROUND.txt.
measure() {
    local name="$1" round="$2"
    shift 2
    local report="$work/$name-$round.txt" log="$work/$name-$round.log"
    rm -f "$work/start"
    local start=()
    [[ "$name" == peer ]] && start=(FRAME_CLOCK_START="$work/start")
    cut -d' ' -f1 /proc/loadavg >"$work/$name-$round.load"
    env FRAME_CLOCK_REPORT="$report" FRAME_CLOCK_SKIP="$skip" FRAME_CLOCK_FRAMES="$frames" "${start[@]}" \
        LD_PRELOAD="$build/pelmora-frameclock.so" "$@" >"$log" 2>&1 &
    running=$!
    if [[ "$name" == peer ]] && ! bringPeerToItsLevel; then
        echo "the peer did not reach its level; see $log" >&2
        exit 1
    fi
    for _ in $(seq 3000); do
        [[ -f "$report" ]] && break
        kill -0 "$running" 2>/dev/null || break
        sleep 0.1
    done
    [[ -f "$report" ]] || { echo "$name gave no figures; the end of $log:" >&2; tail -20 "$log" >&2; exit 1; }
    import -window root "$work/$name-$round.png" 2>/dev/null || true
    if [[ "$name" == peer ]] && ! isBright; then
        echo "the peer left its level during the stretch; see $work/$name-$round.png" >&2
        exit 1
    fi
    kill -TERM "$running" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$running" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$running" 2>/dev/null || true
    wait "$running" 2>/dev/null || true
    running=""
}

uptime
echo "display $DISPLAY: $(glxinfo -B 2>/dev/null | grep -m1 'OpenGL renderer string' | cut -d: -f2-)"
drawing="a thread a core, of $(nproc)"
[[ -n "$threads" ]] && drawing="$threads threads"
echo "$rounds rounds; each program skips $skip frames, then $frames are measured; the renderer draws with $drawing"
for i in "${!builds[@]}"; do
    commit="$(git -C "${builds[i]}" log -1 --format='%h %s' 2>/dev/null || echo 'no commit known')"
    [[ -n "$(git -C "${builds[i]}" status --porcelain --untracked-files=no 2>/dev/null)" ]] && commit+=", changed"
    echo "${fights[i]}: ${builds[i]}, at $commit"
done
# Every program runs long enough for the clock's stretch, and is ended when it is over.
enough=$((skip + frames + 100000))
run() {
    local name="$1" round="$2"
    case "$name" in
        peer)
            measure peer "$round" "$peer" --window --geometry 1136x640 --renderer opengl --disable-sound \
                --disable-music --spawn-pos "$peerPlace" --userdir "$work/peer-home" "$peerLevel"
            ;;
        bare) measure bare "$round" "$build/pelmora-bare" "$enough" ;;
        *)
            local i
            for i in "${!fights[@]}"; do
                if [[ "${fights[i]}" == "$name" ]]; then
                    measure "$name" "$round" "${builds[i]}/pelmora-bench" --window-fight "$enough"
                fi
            done
            ;;
    esac
}
# Each round starts one program further on, so that none always runs first, and every other round runs backwards, so
# that none always runs right after another: a load that rises or falls through a round favours none of them.
for round in $(seq "$rounds"); do
    order=()
    for i in "${!names[@]}"; do order+=("${names[(i + round - 1) % ${#names[@]}]}"); done
    if ((round % 2 == 0)); then
        backwards=()
        for ((i = ${#order[@]} - 1; i >= 0; --i)); do backwards+=("${order[i]}"); done
        order=("${backwards[@]}")
    fi
    for name in "${order[@]}"; do run "$name" "$round"; done
    echo "round $round done (${order[*]}), load $(cut -d' ' -f1 /proc/loadavg)"
done

echo
for name in "${names[@]}"; do
    echo "$name drawn by: $(sed -n 's/.* renderer //p' "$work/$name-1.txt")"
done
# The version of the interface differs from program to program; the device that draws must not.
devices="$(sed -n 's/.* renderer \([^;]*\).*/\1/p' "$work"/*-[0-9]*.txt | sort -u)"
if [[ "$(wc -l <<<"$devices")" != 1 ]]; then
    echo "warning: the programs were not all drawn by one renderer:" >&2
    echo "$devices" >&2
fi
echo
for round in $(seq "$rounds"); do
    for name in "${names[@]}"; do
        echo "$round $name $(cat "$work/$name-$round.load") $(cat "$work/$name-$round.txt")"
    done
done | awk -v rounds="$rounds" -v list="${names[*]}" '
    function median(name, column,    count, i, j, swap, values) {
        count = 0
        for (i = 1; i <= rounds; ++i) values[++count] = figure[name, i, column]
        for (i = 1; i <= count; ++i)
            for (j = i + 1; j <= count; ++j)
                if (values[j] < values[i]) { swap = values[i]; values[i] = values[j]; values[j] = swap }
        return count % 2 ? values[(count + 1) / 2] : (values[count / 2] + values[count / 2 + 1]) / 2
    }
    function line(round, name, cpu, ratio, middle, p95, peak, load) {
        printf "%-7s %-7s %8.1f %8s %10.1f %8.1f %9.0f %6.1f\n", round, name, cpu, ratio, middle, p95, peak, load
    }
    {
        # round name load frames N cpu_ms C median_ms M p95_ms P hwm_mib H renderer ...
        figure[$2, $1, "cpu"] = $7; figure[$2, $1, "median"] = $9; figure[$2, $1, "p95"] = $11
        figure[$2, $1, "peak"] = $13; figure[$2, $1, "load"] = $3
    }
    END {
        count = split(list, names, " ")
        # A program weighed against the peer in the same round, when the load on the machine was much the same.
        for (round = 1; round <= rounds; ++round)
            for (n = 1; n <= count; ++n) {
                figure[names[n], round, "ratio"] = figure[names[n], round, "cpu"] / figure["peer", round, "cpu"]
                # And a later fight against the first, which it is there to be weighed against.
                if (n > 3)
                    figure[names[n], round, "first"] = figure[names[n], round, "cpu"] / figure[names[3], round, "cpu"]
            }
        printf "%-7s %-7s %8s %8s %10s %8s %9s %6s\n", "round", "", "cpu ms", "/ peer", "median ms", "p95 ms",
            "peak MiB", "load"
        for (round = 1; round <= rounds; ++round)
            for (n = 1; n <= count; ++n)
                line(round, names[n], figure[names[n], round, "cpu"], sprintf("%.2f", figure[names[n], round, "ratio"]),
                    figure[names[n], round, "median"], figure[names[n], round, "p95"], figure[names[n], round, "peak"],
                    figure[names[n], round, "load"])
        for (n = 1; n <= count; ++n)
            line("median", names[n], median(names[n], "cpu"), sprintf("%.2f", median(names[n], "ratio")),
                median(names[n], "median"), median(names[n], "p95"), median(names[n], "peak"), median(names[n], "load"))
        printf "\n"
        # The aim is a third of the peer or less.
        for (n = 3; n <= count; ++n) {
            printf "%s: a frame takes %.2f times the peer'"'"'s processor time, %.2f times the bare program'"'"'s",
                names[n], median(names[n], "ratio"), median(names[n], "cpu") / median("bare", "cpu")
            if (n > 3) {
                lower = 0
                for (round = 1; round <= rounds; ++round) lower += figure[names[n], round, "first"] < 1
                printf ", %.2f times %s'"'"'s (less in %d of %d rounds)", median(names[n], "first"), names[3], lower,
                    rounds
            }
            printf "\n"
        }
    }'
echo
uptime
echo "pictures of each program at the end of its stretch, and their logs, are in $work"

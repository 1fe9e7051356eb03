#!/usr/bin/env bash
# Removes, truncates and fills with absurd numbers each data file, and a sample of layouts and sheets, in turn. A
# sample of pictures is also given a chunk or a segment that runs past the end of the file, and a PNG image data that
# inflates far past what its header declares. The game may complain, and the tour may stop short, but it must not crash, hang or harm the save, and it
# must name a damaged picture as such.
#   scripts/damage.sh [BUILD_FOLDER [JOBS [FILE...]]]
set -u
build=$(realpath "${1:-build}") jobs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export build work
cp "$build/pelmora-drive" "$work" # so that a build meanwhile does not pull it away

files=("${@:3}")
[ ${#files[@]} -gt 0 ] || mapfile -t files < <(cd "$build/assets" && ls config/* &&
    ls UINode/Battle/Battle{Node,Load,Progress}.csb UINode/Community/Layer{Role,Skill,Point}.csb Map/mosswood.{csb,plist} \
        UnitAction/hero1/body.{csb,plist,png} UnitAction/effect/EFef1.csb ui/{ui_public,item_png}.{plist,png} \
        BigJPG/{background,home}.jpg Map/mosswood_sky.jpg)

drive() {
    local save=$1
    shift
    timeout 60 "$work/pelmora-drive" --save-dir "$save" "$@" - 2>&1
}

# A tour stops at its first failing command, so the panels and the battle have one each. Every log line holds a blank.
panels() { printf '%s\n' home 'open '{101,102,103,104,109,110,111,116,117,119,129,131,141}$'\nframes 20\nhome' 'monkey 500'; }
battle() { printf '%s\n' home 'battle 1 1 1' 'fight 2500' 'frames 300'; }

try() {
    local file=$1 harm=$2 run tour output status
    run=$(mktemp -d -p "$work")
    cp -rs "$build/assets/." "$run/assets"
    rm "$run/assets/$file"
    local whole=$build/assets/$file
    case $harm in
    truncated) head -c $(($(stat -c %s "$whole") / 2)) "$whole" >"$run/assets/$file" ;;
    # Alone, since absurd places and keys would keep the counts from ever being used.
    counts) perl -pe 's/(?:(?:Count|count|num)="|\d:)\K\d+/2147483647/g' "$whole" >"$run/assets/$file" ;;
    # A PNG of 141 bytes: its own header, then a text chunk that claims 2 GiB.
    chunk) perl -0777 -ne 'print substr($_, 0, 33), pack("N", 0x7FFFFFFF), "tEXtComment", "x" x 93' "$whole" \
        >"$run/assets/$file" ;;
    # Its own header, then image data that inflates to 256 MiB, far past what any header that we ship declares.
    inflating) perl -0777 -MCompress::Zlib -ne '
        my ($stream, $data) = (deflateInit(-Level => 9), "");
        $data .= ($stream->deflate("\0" x (1 << 20)))[0] for 1 .. 256;
        $data .= ($stream->flush())[0];
        print substr($_, 0, 33), pack("N", length $data), "IDAT", $data, pack("N", crc32("IDAT" . $data)),
            pack("N", 0), "IEND", pack("N", crc32("IEND"))' "$whole" >"$run/assets/$file" ;;
    # A note before the end marker that claims 64 kB.
    segment) perl -0777 -ne 'print substr($_, 0, -2), "\xFF\xFE\xFF\xFFnote\xFF\xD9"' "$whole" >"$run/assets/$file" ;;
    # Ids stay, or no row would ever be found and its numbers used.
    [-0-9]*) N=$harm perl -pe 's/\b(\w*(?:ID|Id)|id|version)="[^"]*"(*SKIP)(*F)|(?<=[",:|{>])-?[\d.]+(?=[",:|}<])/$ENV{N}/g' \
        "$whole" >"$run/assets/$file" ;;
    esac
    cp -r "$work/save" "$run/save"
    # What is allowed is not shown, but for the routine log, which tells whether a picture was refused as damaged.
    local seen= loud=()
    [[ $file == *.png || $file == *.jpg ]] && loud=(--verbose)
    for tour in panels battle; do
        output=$($tour | drive "$run/save" --assets "$run/assets" "${loud[@]}" '--allow= ')
        status=$?
        seen+=$output
        if [ $status -gt 1 ] || grep -q 'Sanitizer\|runtime error' <<<"$output"; then
            echo "FAILED: $file $harm, $tour: status $status"$'\n'"$(head -12 <<<"$output")"
        fi
    done
    if [[ $file == *.png || $file == *.jpg ]] && [ "$harm" != removed ] && ! grep -qF "picture $file is damaged" <<<"$seen"; then
        echo "FAILED: $file $harm was not refused as damaged"$'\n'"$(grep -F "$file" <<<"$seen" | head -4)"
    fi
    output=$(printf '%s\n' home 'owns 30 777' 'owns 1350 1' | drive "$run/save" --assets "$build/assets") ||
        echo "FAILED: $file $harm harmed the save"$'\n'"$output"
    rm -rf "$run"
    echo "tried $file $harm"
}

printf '%s\n' home 'cleared 1 3 4' 'outfit 1 25 2 10' 'give 30 777' 'give 1350 1' |
    drive "$work/save" --assets "$build/assets" || exit
export -f drive panels battle try
for file in "${files[@]}"; do
    case $file in
    *.png) harms=(removed truncated chunk inflating) ;;
    *.jpg) harms=(removed truncated segment) ;;
    *) harms=(removed truncated counts 2147483647 -2147483648 0) ;;
    esac
    for harm in "${harms[@]}"; do echo "$file $harm"; done
done | xargs -P "$jobs" -L1 bash -c 'try "$@"' _ | tee "$work/log"
! grep -q ^FAILED "$work/log"

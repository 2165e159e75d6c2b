#!/usr/bin/env bash
# Installs the game into a temporary root and checks the installed tree: the files a desktop
# expects, and the installed game playing a script headless and taking a screenshot, with
# nothing read from the source or build tree.
#   installed_game_test.sh --build BUILD_DIR   (cmake --install with DESTDIR)
#   installed_game_test.sh --deb PACKAGE.deb   (dpkg-deb -x, and the package's fields)
set -euo pipefail

fail() { echo "FAILED: $*" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
case "${1:-}" in
--build) DESTDIR="$root/tree" cmake --install "$2" >/dev/null ;;
--deb)
    dpkg-deb -x "$2" "$root/tree"
    depends=$(dpkg-deb -f "$2" Depends)
    for needed in libsdl2 libpng16 libsqlite3 fonts-dejavu-core; do
        [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
    done
    [ "$(dpkg-deb -f "$2" Section)" = games ] || fail "the package is not in the games section"
    ;;
*) fail "usage: $0 --build BUILD_DIR | --deb PACKAGE.deb" ;;
esac

game=$(find "$root/tree" -type f -name dustmere -path '*/bin/*')
[ -n "$game" ] || fail "no bin/dustmere in the installed tree"
prefix=$(dirname "$(dirname "$game")")
share="$prefix/share"
for file in applications/org.dustmere.Dustmere.desktop metainfo/org.dustmere.Dustmere.metainfo.xml \
    man/man6/dustmere.6.gz dustmere/assets/content/items dustmere/assets/scenes/game \
    dustmere/assets/sprites/map; do
    [ -e "$share/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256 512; do
    icon="$share/icons/hicolor/${size}x${size}/apps/org.dustmere.Dustmere.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
done
links=$(find "$prefix" -type l)
[ -z "$links" ] || fail "the installed tree links outside itself: $links"
report=$(desktop-file-validate "$share/applications/org.dustmere.Dustmere.desktop" 2>&1) ||
    fail "the desktop entry is not valid: $report"
report=$(appstreamcli validate --no-net "$share/metainfo/org.dustmere.Dustmere.metainfo.xml" 2>&1) ||
    fail "the metainfo is not valid: $report"
manual=$(zcat "$share/man/man6/dustmere.6.gz")
for section in OPTIONS FILES; do
    grep -q "^\.SH $section" <<<"$manual" || fail "the manual page has no $section"
done

# Played from an unrelated folder with a fresh home, so only the installed data can be found.
mkdir -p "$root/play"
cat >"$root/play/script.txt" <<'SCRIPT'
wait 3
click UIGameHelper/panelBetaEng/buttonClose
wait 0.5
click UIGameHelper/panelChapterEng/buttonContinue
wait 0.5
wait 1
expect UIMenu/buttonBuild interactable true
screenshot shot.png
quit
SCRIPT
(cd "$root/play" && env -u XDG_DATA_HOME HOME="$root/home" "$game" --headless --seed 1 --script script.txt) ||
    fail "the installed game did not play the script"
[ -f "$root/home/.local/share/dustmere/prefs.sqlite3" ] || fail "the save is not in the XDG data folder"
python3 - "$root/play/shot.png" <<'PY' || fail "the screenshot does not show the game"
# Decodes the 8-bit RGB(A) PNG and counts its colours: a blank or unpainted window has few.
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
width, height, depth, kind = struct.unpack(">IIBB", data[16:26])
assert (width, height, depth) == (540, 960, 8) and kind in (2, 6), (width, height, depth, kind)
channels = 4 if kind == 6 else 3
pos, packed = 8, b""
while pos < len(data):
    length, tag = struct.unpack(">I4s", data[pos:pos + 8])
    if tag == b"IDAT":
        packed += data[pos + 8:pos + 8 + length]
    pos += 12 + length
raw, stride = zlib.decompress(packed), width * channels
previous, colours = bytearray(stride), set()
for y in range(height):
    kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for x in range(stride):
        a = row[x - channels] if x >= channels else 0
        b, c = previous[x], previous[x - channels] if x >= channels else 0
        if kind == 1: row[x] = (row[x] + a) & 255
        elif kind == 2: row[x] = (row[x] + b) & 255
        elif kind == 3: row[x] = (row[x] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    colours.update(bytes(row[x:x + 3]) for x in range(0, stride, channels * 7))
    previous = row
assert len(colours) > 20, "only %d colours" % len(colours)
PY
echo "installed game OK: $game"

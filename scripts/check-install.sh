#!/usr/bin/env bash
# Checks vncards installed as a user would have it:
#  - `cmake --install` of the release build into a scratch prefix, moved
#    elsewhere, with the build tree moved away too: the installed program runs
#    from another folder, prints its version and draws the lobby (not blank),
#    finding its assets beside itself; without them it names the folders tried;
#  - the desktop entry and the metainfo pass their validators and agree with
#    what is installed;
#  - the Debian package lists the files and depends on the package of every
#    library the program links; as root it is installed with dpkg, started from
#    its menu entry and from the terminal, and removed again.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

deb=$(scripts/package.sh | tail -1)
build=$root/build/release
version=$(sed -n 's/^project(vncards VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

scratch=$(mktemp -d /tmp/vncards-install-XXXXXX)
away=$build.away-$$
window_pid= xvfb_pid=
cleanup() {
  for pid in $window_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  [ -d "$away" ] && mv "$away" "$build"
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() { echo "check-install: FAILED: $*" >&2; exit 1; }
pass() { echo "check-install: ok: $*"; }

# Runs the installed program from a folder of its own, headless, with a scratch
# profile and no VN_ASSETS unless one is given: run PROGRAM ARGS...
mkdir -p "$scratch/elsewhere"
run() {
  (cd "$scratch/elsewhere" && env -u VN_ASSETS SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
     XDG_DATA_HOME="$scratch/data" "$@")
}

# drawn FILE.png: the picture is 1280x720 and not blank (many colours, none
# covering half of it).
drawn() {
  python3 - "$1" <<'EOF'
import struct, sys, zlib
from collections import Counter
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
pos, idat, ihdr = 8, b'', None
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b'IHDR': ihdr = struct.unpack('>IIBBBBB', body)
    if kind == b'IDAT': idat += body
    pos += 12 + n
w, h, depth, ctype, _, _, interlace = ihdr
assert depth == 8 and ctype in (2, 6) and interlace == 0, ihdr
bpp = 4 if ctype == 6 else 3
raw, stride = zlib.decompress(idat), w * bpp
prev, colours = bytearray(stride), Counter()
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], (prev[i - bpp] if i >= bpp else 0)
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    colours.update(bytes(line[x:x + 3]) for x in range(0, stride, bpp))
    prev = line
top = colours.most_common(1)[0][1] / (w * h)
print(f'{sys.argv[1]}: {w}x{h}, {len(colours)} colours, the commonest on {top:.0%} of it')
sys.exit(0 if (w, h) == (1280, 720) and len(colours) >= 256 and top < 0.5 else 1)
EOF
}

# lobby PROGRAM NAME: the program's version, and its lobby drawn with every
# asset found (no file reported missing).
lobby() {
  local exe=$1 name=$2 out=$scratch/elsewhere/$2.png
  [ "$(run "$exe" --version)" = "vncards $version" ] || fail "$exe --version"
  run "$exe" screenshot --scene SanhCho --out "$out" 2>"$scratch/$name.log" ||
    { cat "$scratch/$name.log" >&2; fail "$name: the screenshot"; }
  if grep -E "^E |cannot|none of these folders" "$scratch/$name.log" >&2; then
    fail "$name: errors while drawing the lobby"
  fi
  drawn "$out" || fail "$name: the lobby is blank"
  pass "$name: version $version, the lobby drawn"
}

# --- cmake --install into a scratch prefix, moved, the build tree away -----
cmake --install "$build" --prefix "$scratch/stage" >/dev/null
mv "$scratch/stage" "$scratch/moved"
prefix=$scratch/moved
mv "$build" "$away"
[ ! -e "$build/assets" ] || fail "the build tree's assets are still there"
for f in bin/vncards share/vncards/lang/en.json share/vncards/lang/vi.json \
         share/vncards/fonts/DejaVuSans.ttf share/vncards/fonts/LICENSE-DejaVu.txt \
         share/vncards/sounds/danh_bai.wav share/vncards/settings.json; do
  [ -f "$prefix/$f" ] || fail "the install has no $f"
done
lobby "$prefix/bin/vncards" installed

# without its assets the program names every folder it looked in; VN_ASSETS
# still finds them
mv "$prefix/share/vncards" "$prefix/share/hidden"
run "$prefix/bin/vncards" screenshot --scene SanhCho --out "$scratch/none.png" 2>"$scratch/none.log" || true
for where in "$prefix/share/vncards" "$build/assets"; do
  grep -q "none of these folders: .*$where" "$scratch/none.log" ||
    { cat "$scratch/none.log" >&2; fail "the missing assets' error does not name $where"; }
done
run env VN_ASSETS="$prefix/share/hidden" "$prefix/bin/vncards" screenshot --scene SanhCho \
  --out "$scratch/env.png" 2>"$scratch/env.log"
! grep -q "none of these folders" "$scratch/env.log" || fail "VN_ASSETS is not used"
mv "$prefix/share/hidden" "$prefix/share/vncards"
pass "missing assets named, VN_ASSETS used"
mv "$away" "$build"

# --- the desktop entry, the icons, the metainfo ------------------------------
desktop=$prefix/share/applications/org.example.vncards.desktop
metainfo=$prefix/share/metainfo/org.example.vncards.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli validate"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png
  [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
    fail "no ${size}x$size icon $icon.png"
done
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the desktop entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
pass "desktop entry, icons and metainfo valid"

# --- the Debian package -----------------------------------------------------
contents=$(dpkg-deb --contents "$deb")
for f in usr/bin/vncards usr/share/vncards/lang/en.json usr/share/vncards/fonts/LICENSE-DejaVu.txt \
         usr/share/applications/org.example.vncards.desktop \
         usr/share/metainfo/org.example.vncards.metainfo.xml \
         usr/share/icons/hicolor/256x256/apps/vncards.png; do
  grep -q " \./$f$" <<<"$contents" || fail "the package has no /$f"
done
dpkg-deb -I "$deb" >/dev/null
depends=$(dpkg-deb -f "$deb" Depends)
[ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || fail "the package's version"
# every library the program links comes from a package the package depends on
names=$(tr '|,' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ :].*//')
arch=$(dpkg --print-architecture)
for lib in $(objdump -p "$build/app/vncards" | awk '/NEEDED/ {print $2}'); do
  owner=$(dpkg -S "*/$lib" | grep ":$arch: .*/$lib$" | head -1 | cut -d: -f1) || fail "no package has $lib"
  grep -qxF "$owner" <<<"$names" || fail "$lib ($owner) is not among the dependencies: $depends"
done
pass "package $(basename "$deb"): files listed, depends on $depends"

if [ "$(id -u)" -ne 0 ]; then
  echo "check-install: not root: the package is not installed here"
elif dpkg-query -W -f='${Status}' vncards 2>/dev/null | grep -q "install ok installed"; then
  echo "check-install: a vncards package is installed already: left as it is, not installed over"
else
  trap 'dpkg -r vncards >/dev/null 2>&1 || true; cleanup' EXIT
  dpkg -i "$deb" >/dev/null
  lobby /usr/bin/vncards package
  # the menu entry's command opens the window on the lobby, on a virtual display
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x720x24 3>"$scratch/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || fail "Xvfb did not start"
  exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/org.example.vncards.desktop)
  (cd "$scratch/elsewhere" && exec env -u VN_ASSETS -u SDL_VIDEODRIVER PATH=/usr/bin:/bin DISPLAY=":$(cat "$scratch/display")" \
     SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$scratch/data" $exec_line) 2>"$scratch/window.log" &
  window_pid=$!
  for _ in $(seq 300); do
    grep -q "scene SanhCho" "$scratch/window.log" && break
    kill -0 "$window_pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q "scene SanhCho" "$scratch/window.log" || { cat "$scratch/window.log" >&2; fail "the window did not open the lobby"; }
  ! grep -E "^E " "$scratch/window.log" >&2 || fail "errors while opening the window"
  renderer=$(sed -n 's/^I renderer //p' "$scratch/window.log")
  kill "$window_pid"; wait "$window_pid" 2>/dev/null || true; window_pid=
  kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=
  dpkg -r vncards >/dev/null
  [ ! -e /usr/bin/vncards ] && [ ! -e /usr/share/vncards ] || fail "dpkg -r left files behind"
  pass "package installed with dpkg, the lobby drawn and the window opened from the menu entry (renderer $renderer), removed"
fi

#!/usr/bin/env bash
# The browser build: vncards compiled to WebAssembly with Debian's emscripten.
# Installs what is missing (emscripten, tcl for SQLite's one-file source),
# builds SDL2, SDL2_ttf (with FreeType), SDL2_image, SDL2_mixer, SQLite and
# OpenSSL's libcrypto from Debian's source packages once (kept under
# build/web/deps), then the game.
# The result is a static folder, build/web/site (index.html, vncards.js,
# vncards.wasm, vncards.data), that any static web server can serve:
#   python3 -m http.server 8000 --directory build/web/site
# Usage: scripts/web.sh [BUILD_DIR]   (default build/web)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$(realpath -m "${1:-build/web}")
deps=$out/deps
prefix=$deps/prefix
jobs=${VN_JOBS:-$(nproc)}
[ -n "${VN_JOBS:-}" ] || [ "$jobs" -le 6 ] || jobs=6

# --- packages -----------------------------------------------------------------
pkgs=(emscripten node-acorn tcl dpkg-dev make perl cmake ninja-build python3 nlohmann-json3-dev libcli11-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# emcc runs under the machine's node, which may not look in Debian's module folder
NODE_PATH=$(dirname "$(dpkg -L node-acorn | grep -m1 '/acorn$')")
export NODE_PATH

# --- sources: Debian's source packages through a private apt setup -------------
# (the machine's sources.list is left alone: only deb-src entries, in our folder)
fetch_sources() {  # fetch_sources PACKAGE...
  local apt=$deps/apt src=$deps/src
  mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial" "$src"
  python3 - "$apt/parts/debian-src.sources" <<'EOF'
import glob, sys
stanzas = []
for f in glob.glob('/etc/apt/sources.list.d/*.sources'):
    for s in open(f).read().split('\n\n'):
        lines = [l for l in s.splitlines() if l.strip() and not l.startswith('#')]
        kv = dict(l.split(':', 1) for l in lines if ':' in l)
        if kv.get('Types', '').split() != ['deb'] or 'security' in kv.get('URIs', ''):
            continue
        suites = [x for x in kv.get('Suites', '').split() if '-' not in x]
        if not suites:
            continue
        kv['Types'] = ' deb-src'
        kv['Suites'] = ' ' + ' '.join(suites)
        stanzas.append('\n'.join(k + ':' + v for k, v in kv.items()))
if not stanzas:
    # a classic sources.list: take its first Debian line
    for l in open('/etc/apt/sources.list').read().splitlines():
        w = l.split()
        if len(w) >= 4 and w[0] == 'deb':
            stanzas.append('Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s' % (w[1], w[2].split('-')[0], ' '.join(w[3:])))
            break
open(sys.argv[1], 'w').write('\n\n'.join(stanzas) + '\n')
EOF
  local o=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/parts"
           -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
  apt-get "${o[@]}" update -qq
  (cd "$src" && apt-get "${o[@]}" source -qq "$@" >/dev/null 2>&1)
}

srcdir() { find "$deps/src" -maxdepth 1 -type d -name "$1-[0-9]*" 2>/dev/null | head -1; }

# Compiles the C files given on stdin into $1/NAME.a, jobs in parallel.
compile_into() {
  local objs=$1 lib=$2; shift 2
  mkdir -p "$objs"
  # shellcheck disable=SC2016
  xargs -P"$jobs" -I{} sh -c 'emcc -O2 -w "$@" -c "{}" -o "'"$objs"'/$(echo "{}" | tr / _).o"' sh "$@"
  emar rcs "$prefix/lib/$lib" "$objs"/*.o
}

build_sdl() {
  local s; s=$(srcdir libsdl2)
  mkdir -p "$prefix/include/SDL2" "$prefix/lib"
  cp "$s"/include/*.h "$prefix/include/SDL2/"
  (cd "$s" && ls src/*.c src/{atomic,audio,cpuinfo,dynapi,events,file,haptic,joystick,libm,locale,misc,power,render,sensor,stdlib,thread,timer,video}/*.c \
      src/render/*/*.c src/video/yuv2rgb/*.c src/hidapi/SDL_hidapi.c \
      src/{audio,video,joystick,filesystem,power,locale,misc}/emscripten/*.c src/{audio,video,haptic,sensor}/dummy/*.c \
      src/audio/disk/*.c src/video/offscreen/*.c src/joystick/virtual/*.c src/loadso/dlopen/*.c \
      src/thread/generic/*.c src/timer/unix/*.c |
    compile_into "$deps/obj/sdl" libSDL2.a -Iinclude)
}

build_freetype() {
  local s; s=$(srcdir freetype)
  emcmake cmake -S "$s" -B "$deps/obj/freetype" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >/dev/null
  cmake --build "$deps/obj/freetype" -j "$jobs" >/dev/null
  cmake --install "$deps/obj/freetype" >/dev/null
}

# SDL_ttf without HarfBuzz: every string is normalised to NFC before drawing.
build_ttf() {
  local s; s=$(srcdir libsdl2-ttf)
  cp "$s/SDL_ttf.h" "$prefix/include/SDL2/"
  echo "$s/SDL_ttf.c" | compile_into "$deps/obj/ttf" libSDL2_ttf.a -I"$prefix/include/SDL2" -I"$prefix/include/freetype2"
}

# SDL_image with PNG and JPEG, decoded by the stb_image inside its source.
build_image() {
  local s; s=$(srcdir libsdl2-image)
  cp "$s/SDL_image.h" "$prefix/include/SDL2/"
  (cd "$s" && ls IMG*.c |
    compile_into "$deps/obj/image" libSDL2_image.a -I"$prefix/include/SDL2" -DLOAD_PNG -DLOAD_JPG -DUSE_STBIMAGE -DLOAD_BMP)
}

# SDL_mixer: sound effects are WAV chunks; no music decoders.
build_mixer() {
  local s; s=$(srcdir libsdl2-mixer)
  cp "$s/include/SDL_mixer.h" "$prefix/include/SDL2/" 2>/dev/null || cp "$s"/SDL_mixer.h "$prefix/include/SDL2/"
  (cd "$s" && ls src/*.c src/codecs/load_aiff.c src/codecs/load_voc.c src/codecs/mp3utils.c src/codecs/music_wav.c |
    compile_into "$deps/obj/mixer" libSDL2_mixer.a -I"$prefix/include/SDL2" -Iinclude -Isrc -Isrc/codecs -DMUSIC_WAV)
}

# SQLite's one-file source made from the source tree (by its own tcl script),
# compiled single-threaded, without extension loading, with the rollback journal
# (the browser's file system has no shared memory for a write-ahead log).
build_sqlite() {
  local s; s=$(srcdir sqlite3)
  local b=$deps/obj/sqlite-amalgamation
  mkdir -p "$b"
  (cd "$b" && "$s/configure" --disable-tcl >/dev/null && make -j"$jobs" sqlite3.c >/dev/null)
  cp "$b/sqlite3.h" "$prefix/include/"
  echo "$b/sqlite3.c" | compile_into "$deps/obj/sqlite" libsqlite3.a \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL
}

# OpenSSL's libcrypto (SHA-256 and Base64 for the promotion tiles' pictures),
# with what the game does not use left out.
build_openssl() {
  local s; s=$(srcdir openssl)
  local b=$deps/obj/openssl
  mkdir -p "$b"
  (cd "$b" && CC=emcc AR=emar RANLIB=emranlib perl "$s/Configure" linux-generic32 -O2 \
      no-asm no-threads no-shared no-dso no-engine no-afalgeng no-async no-sock no-tests no-ui-console \
      no-secure-memory no-module no-deprecated no-legacy no-des no-rc2 no-rc4 no-idea no-cast no-camellia \
      no-seed no-bf no-md4 no-mdc2 no-whirlpool no-sm2 no-sm3 no-sm4 no-aria no-chacha no-poly1305 \
      no-siphash no-blake2 no-ec no-dh no-dsa no-cms no-ocsp no-ts no-srp no-ct no-comp no-cmp no-rfc3779 \
      no-ssl no-tls no-dtls no-srtp no-psk no-scrypt no-ocb no-gost no-ec2m no-siv no-rmd160 no-dgram \
      no-autoload-config no-err >/dev/null &&
    make -j"$jobs" build_generated >/dev/null && make -j"$jobs" libcrypto.a >/dev/null)
  mkdir -p "$prefix/include/openssl"
  cp "$s"/include/openssl/*.h "$b"/include/openssl/*.h "$prefix/include/openssl/"
  cp "$b/libcrypto.a" "$prefix/lib/"
}

# Header-only libraries the code includes, copied (the system include folder
# must stay out of a WebAssembly build).
copy_headers() {
  mkdir -p "$prefix/include"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/include/CLI "$prefix/include/"
}

step() {  # step NAME FUNCTION: runs FUNCTION once, remembered by a stamp file
  local stamp=$deps/stamps/$1
  [ -f "$stamp" ] && return 0
  local t0=$SECONDS
  "$2"
  mkdir -p "$deps/stamps" && touch "$stamp"
  echo "web: $1 built in $((SECONDS - t0)) s"
}

mkdir -p "$prefix/lib" "$prefix/include"
sources=()
for p in libsdl2 freetype libsdl2-ttf libsdl2-mixer libsdl2-image sqlite3 openssl; do
  [ -n "$(srcdir "$p")" ] || sources+=("$p")
done
[ ${#sources[@]} -eq 0 ] || fetch_sources "${sources[@]}"
step sdl2 build_sdl
step freetype build_freetype
step sdl2_ttf build_ttf
step sdl2_image_png_jpg build_image
step sdl2_mixer build_mixer
step sqlite build_sqlite
step openssl build_openssl
step headers copy_headers

# --- the game -----------------------------------------------------------------
emcmake cmake -S "$root" -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVN_TESTS=OFF \
  -DVN_WEB_PREFIX="$prefix" -DVN_WEB_SITE="$out/site" >/dev/null
cmake --build "$out/game" -j "$jobs"
echo "web: the site is in $out/site"

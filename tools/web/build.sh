#!/usr/bin/env bash
# Builds the game for the browser: the libraries from Debian's source packages, once, into a
# cache prefix, then the game against them, and lays out the folder to serve.
#
# Usage: tools/web/build.sh [--deps-only | --smoke] [--test] [output-dir]
#   output-dir   the folder to serve (default: build-web/site, build-web/site-test with
#                --test, build-web/smoke with --smoke)
#   --deps-only  builds the libraries and stops
#   --smoke      builds the smoke program that checks the libraries, instead of the game
#   --test       builds the game for the browser tests: the page exposes the game's trace
#
# Environment:
#   GLOBEQUIZ_WEB_CACHE     cache root (default: $XDG_CACHE_HOME/globequiz-web or ~/.cache/...)
#   GLOBEQUIZ_WEB_SETTINGS  the settings.json to serve (default: tools/web/site/settings.json)
#
# Everything is built from what apt brings: emscripten itself, its system libraries (built
# into our own emscripten cache from the sources the emscripten package ships) and the
# libraries below. Emscripten's ports (-sUSE_SDL=2 and friends) download from the internet,
# so they are never used; the build checks that no port was fetched.
set -euo pipefail
# The whole script is one group, read before it runs, so editing it mid-build is harmless.
{
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

mode=game
test_build=0
while [ $# -gt 0 ]; do
  case "$1" in
    --deps-only) mode=deps ;;
    --smoke) mode=smoke ;;
    --test) test_build=1 ;;
    --*) printf '[web] error: unknown option %s (see the usage at the top of %s)\n' "$1" "$0" >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
case "$mode/$test_build" in
  smoke/*) default_out="$root/build-web/smoke" ;;
  */1) default_out="$root/build-web/site-test" ;;
  *) default_out="$root/build-web/site" ;;
esac
out="$(mkdir -p "${1:-$default_out}" && cd "${1:-$default_out}" && pwd)"

log() { printf '[web] %s\n' "$*" >&2; }
die() {
  printf '[web] error: %s\n' "$*" >&2
  exit 1
}

# --- Host tools -----------------------------------------------------------------------------
"$root/tools/ensure-packages.sh" emscripten dpkg-dev cmake ninja-build make pkg-config \
  autoconf automake libtool python3 gzip patch nlohmann-json3-dev python3-fonttools zopfli

# Debian's emscripten runs its JavaScript tools with /usr/bin/node and expects Debian's node
# modules (acorn) on the default search path. A node from another packaging does not search
# /usr/share/nodejs, so add it explicitly.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

emscripten_version="$(dpkg-query -W -f='${Version}' emscripten)"
ncpu="$(nproc)"

# Source package, upstream version expected. A different upstream version changes the cache
# key through this list, so bump it here when Debian moves.
deps=(
  "zlib 1.2.13"
  "libpng1.6 1.6.39"
  "freetype 2.12.1"
  "libsdl2 2.26.5"
  "libsdl2-ttf 2.20.1"
  "libsdl2-image 2.6.3"
  "libsodium 1.0.18"
)
# Bump when the way a library is configured changes, so old caches are not reused.
recipe_revision=3
# Changes of ours to a library's source, applied to a copy of it before it is built:
# patches/<source package>-*.patch. Their contents are part of the cache key.
patches="$here/patches"
patches_hash="$(cat "$patches"/*.patch 2>/dev/null | sha256sum | cut -c1-12)"

key_text="emscripten=$emscripten_version recipe=$recipe_revision patches=$patches_hash ${deps[*]}"
key="$(printf '%s' "$key_text" | sha256sum | cut -c1-12)"
cache_root="${GLOBEQUIZ_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/globequiz-web}"
cache="$cache_root/$key"
prefix="$cache/prefix"
srcdir="$cache/src"
blddir="$cache/build"
stamps="$prefix/.stamps"
mkdir -p "$prefix/include" "$prefix/lib" "$srcdir" "$blddir" "$stamps"
printf '%s\n' "$key_text" >"$cache/KEY"

# Our own emscripten cache: the system libraries (libc, libc++, ...) are built into it on
# first use from the sources in /usr/share/emscripten/system. Debian's config freezes the
# packaged cache; emscripten reads EM_FROZEN_CACHE as a Python truth value of the *string*,
# so it must be empty (not "0") to unfreeze.
export EM_CACHE="$cache/emcache"
export EM_FROZEN_CACHE=""
# Where a port would be unpacked. It must stay absent: its presence means something asked
# for a port.
export EM_PORTS="$cache/ports-must-not-exist"

# --- Sources --------------------------------------------------------------------------------
have_deb_src() { [ -n "$(apt-cache showsrc zlib 2>/dev/null | head -n1)" ]; }

enable_deb_src() {
  have_deb_src && return 0
  local deb822=/etc/apt/sources.list.d/debian.sources list=/etc/apt/sources.list
  if [ "$(id -u)" -ne 0 ]; then
    {
      echo "The browser build needs Debian's source lists (deb-src) to fetch library sources."
      if [ -f "$deb822" ]; then
        echo "  sudo sed -i 's/^Types: deb\$/Types: deb deb-src/' $deb822 && sudo apt-get update"
      else
        echo "  sudo sed -n 's/^deb /deb-src /p' $list | sudo tee -a $list && sudo apt-get update"
      fi
      echo "Run that (or run this command as root), then try again."
    } >&2
    exit 1
  fi
  log "enabling deb-src in the apt sources"
  if [ -f "$deb822" ]; then
    # Only a stanza that is exactly "Types: deb" changes, so running this twice is harmless.
    sed -i 's/^Types: deb$/Types: deb deb-src/' "$deb822"
  fi
  if [ -f "$list" ]; then
    local line src
    while IFS= read -r line; do
      src="deb-src ${line#deb }"
      grep -qxF "$src" "$list" || printf '%s\n' "$src" >>"$list"
    done < <(grep -E '^deb ' "$list" || true)
  fi
  apt-get update -q >/dev/null
  have_deb_src || die "no deb-src entries found after enabling them; check the apt sources"
}

# Unpacks source package $1 (upstream version $2) into $srcdir/$1 unless it is there.
# The newest version whose files the mirror still serves wins: a security upload can be in
# the index before its sources are on the mirror.
fetch_source() {
  local pkg="$1" upstream="$2" dest="$srcdir/$1"
  [ -f "$dest/.fetched" ] && return 0
  enable_deb_src
  local tmp version got=""
  tmp="$(mktemp -d "$srcdir/.fetch-XXXXXX")"
  while read -r version; do
    if (cd "$tmp" && apt-get source -q "$pkg=$version" >"$tmp/log" 2>&1); then
      got="$version"
      break
    fi
    rm -rf "${tmp:?}"/*
  done < <(apt-cache showsrc "$pkg" | awk '/^Version:/ {print $2}' | sort -urV)
  [ -n "$got" ] || die "apt-get source $pkg failed for every version; see $tmp/log"
  local upstream_got="${got#*:}"
  upstream_got="${upstream_got%%[-+]*}"
  upstream_got="${upstream_got%.dfsg}"
  [ "$upstream_got" = "$upstream" ] ||
    die "$pkg: Debian has upstream $upstream_got, this script expects $upstream (update deps)"
  local dir
  dir="$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -n1)"
  rm -rf "$dest"
  mv "$dir" "$dest"
  rm -rf "$tmp"
  echo "$pkg $got" >"$dest/.fetched"
  log "fetched $pkg $got"
}

# --- Library builds -------------------------------------------------------------------------
# Optimise for size: the download is what a phone waits for. CMake projects get it through
# the Release flags only, so their hundreds of configure checks link unoptimised (each
# optimised emcc link runs wasm-opt and takes about a second).
opt_flags="-Os"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"

cmake_common=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_C_FLAGS_RELEASE="$opt_flags -DNDEBUG"
  -DCMAKE_CXX_FLAGS_RELEASE="$opt_flags -DNDEBUG"
  -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix"
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
)

# The source to build: the package's own, or a patched copy of it when we have patches
# for it.
patched_source() {
  local name="$1" copy="$blddir/$1-source" patch
  if ! compgen -G "$patches/$name-*.patch" >/dev/null; then
    printf '%s\n' "$srcdir/$name"
    return 0
  fi
  rm -rf "$copy" && cp -a "$srcdir/$name" "$copy"
  for patch in "$patches/$name"-*.patch; do
    patch -d "$copy" -p1 --quiet --forward <"$patch" >&2 || die "$patch does not apply to $name"
  done
  printf '%s\n' "$copy"
}

cmake_build() {
  local name="$1" source
  shift
  source="$(patched_source "$name")"
  rm -rf "$blddir/$name"
  emcmake cmake -S "$source" -B "$blddir/$name" "${cmake_common[@]}" "$@" \
    >"$blddir/$name.configure.log" 2>&1 ||
    die "configuring $name failed; see $blddir/$name.configure.log"
  cmake --build "$blddir/$name" -j "$ncpu" >"$blddir/$name.build.log" 2>&1 ||
    die "building $name failed; see $blddir/$name.build.log"
  cmake --install "$blddir/$name" >>"$blddir/$name.build.log" 2>&1 ||
    die "installing $name failed; see $blddir/$name.build.log"
}

build_zlib() {
  local b="$blddir/zlib"
  rm -rf "$b" && cp -a "$srcdir/zlib" "$b"
  (cd "$b" && CFLAGS="$opt_flags" emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$ncpu" libz.a && emmake make install) >"$b.log" 2>&1 ||
    die "building zlib failed; see $b.log"
}

build_libpng() {
  cmake_build libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF \
    -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
}

build_freetype() {
  # Fonts are plain TrueType; none of the optional decoders are needed, and the patch
  # (patches/freetype-*.patch) keeps only the TrueType driver, its tables and the smooth
  # renderer, without the options only other formats use (about 110 KiB of the module).
  # The gzip module uses our zlib: without one FreeType compiles its own copy, whose symbols
  # clash with it.
  cmake_build freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
}

build_sdl2() {
  # No pthreads: a threaded build needs SharedArrayBuffer and cross-origin isolation headers.
  # Only what the game calls in a browser: its video (WebGL through the GLES2 renderer),
  # events, timers and audio. Joysticks, haptics, sensors, HID devices and the battery are
  # never asked for, nor the dummy, disk and offscreen drivers; the software renderer and
  # its drawing routines, the generated blitters, RLE and YUV only serve a window without
  # a graphics device, which a browser without WebGL cannot give SDL anyway (the game
  # says it cannot draw). Every surface blit still works: a missing fast path falls back
  # to SDL's general blitter, and the format conversions pictures take (SDL_blit_N) stay.
  local lean="-DSDL_VIDEO_RENDER_SW=0 -DSDL_HAVE_BLIT_AUTO=0 -DSDL_HAVE_RLE=0 -DSDL_HAVE_YUV=0"
  lean+=" -DSDL_HAVE_BLIT_0=0 -DSDL_HAVE_BLIT_1=0 -DSDL_HAVE_BLIT_A=0 -DSDL_HAVE_BLIT_N_RGB565=0"
  cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF \
    -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF \
    -DCMAKE_C_FLAGS="$lean"
}

build_sdl2_ttf() {
  cmake_build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
}

build_sdl2_image() {
  local off=()
  local fmt
  for fmt in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
    off+=("-DSDL2IMAGE_$fmt=OFF")
  done
  cmake_build libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_BACKEND_STB=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SHARED=OFF "${off[@]}" \
    -DPNG_PNG_INCLUDE_DIR="$prefix/include" -DPNG_LIBRARY="$prefix/lib/libpng16.a" \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
}

build_libsodium() {
  # Debian's source ships configure.ac only. Minimal keeps the AEAD constructions
  # (xchacha20poly1305 among them) and randombytes; no assembly exists for wasm.
  local b="$blddir/libsodium"
  rm -rf "$b" && cp -a "$srcdir/libsodium" "$b"
  (cd "$b" && autoreconf -fi &&
    CFLAGS="$opt_flags" emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" \
      --disable-shared --enable-static \
      --disable-asm --disable-ssp --disable-pie --without-pthreads --enable-minimal &&
    emmake make -j "$ncpu" && emmake make install) >"$b.log" 2>&1 ||
    die "building libsodium failed; see $b.log"
}

step() {
  local pkg="$1" fn="$2"
  [ -f "$stamps/$pkg" ] && return 0
  local upstream
  upstream="$(printf '%s\n' "${deps[@]}" | awk -v p="$pkg" '$1 == p {print $2}')"
  fetch_source "$pkg" "$upstream"
  local t0=$SECONDS
  log "building $pkg"
  "$fn"
  cp "$srcdir/$pkg/.fetched" "$stamps/$pkg"
  log "built $pkg in $((SECONDS - t0)) s"
}

deps_start=$SECONDS
built_any=0
for pkg in zlib libpng1.6 freetype libsdl2 libsdl2-ttf libsdl2-image libsodium; do
  [ -f "$stamps/$pkg" ] || built_any=1
done
step zlib build_zlib
step libpng1.6 build_libpng
step freetype build_freetype
step libsdl2 build_sdl2
step libsdl2-ttf build_sdl2_ttf
step libsdl2-image build_sdl2_image
step libsodium build_libsodium
# The JSON library is headers only: Debian's copy serves as it is.
if [ ! -f "$stamps/nlohmann-json" ]; then
  rm -rf "$prefix/include/nlohmann" "$prefix/share/cmake/nlohmann_json"
  mkdir -p "$prefix/share/cmake"
  cp -a /usr/include/nlohmann "$prefix/include/"
  cp -a /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  dpkg-query -W -f='nlohmann-json3-dev ${Version}\n' nlohmann-json3-dev >"$stamps/nlohmann-json"
fi
# SDL2_ttf and SDL2_image install no pkg-config files when built with CMake; the game finds
# its libraries through pkg-config, so write them, with their static dependencies.
write_pc() {
  local name="$1" version="$2" libs="$3"
  cat >"$prefix/lib/pkgconfig/$name.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name for WebAssembly, static
Version: $version
Requires: sdl2
Libs: -L\${libdir} $libs
Cflags: -I\${includedir}/SDL2
PC
}
write_pc SDL2_ttf 2.20.1 "-lSDL2_ttf -lfreetype -lz"
write_pc SDL2_image 2.6.3 "-lSDL2_image -lpng16 -lz"
cat "$stamps"/* >"$prefix/VERSIONS"
if [ "$built_any" -eq 1 ]; then
  log "libraries built in $((SECONDS - deps_start)) s into $prefix"
else
  log "libraries up to date in $prefix"
fi
[ ! -e "$EM_PORTS" ] || die "emscripten fetched a port into $EM_PORTS; none may be used"

# Other scripts (and the game's web build later) read these to compile against the prefix.
cat >"$cache/env.sh" <<EOF
export NODE_PATH="$NODE_PATH"
export EM_CACHE="$EM_CACHE"
export EM_FROZEN_CACHE=""
export EM_PORTS="$EM_PORTS"
export GLOBEQUIZ_WEB_PREFIX="$prefix"
EOF
[ "$mode" = deps ] && exit 0

elapsed() { awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN {printf "%.1f", b - a}'; }

if [ "$mode" = smoke ]; then
# --- Smoke program --------------------------------------------------------------------------
t0=$(date +%s.%N)
mkdir -p "$out"
obj="$cache/smoke-obj"
mkdir -p "$obj"
# Packed into smoke.data, fetched asynchronously before main runs.
pack="$obj/pack"
rm -rf "$pack" && mkdir -p "$pack/assets"
cp "$root/assets/fonts/NotoSans-Regular.ttf" "$pack/assets/"
cp "$root/assets/pictures/icon/appicon.png" "$pack/assets/"

em++ -std=c++20 -Os -Wall -Wextra -I"$prefix/include" -I"$prefix/include/SDL2" \
  -c "$here/smoke/smoke.cpp" -o "$obj/smoke.o"
# -sUSE_SDL=0: emscripten's own SDL 1 JavaScript library must not shadow our SDL2.
em++ -Os -o "$out/smoke.js" "$obj/smoke.o" \
  -L"$prefix/lib" -lSDL2_image -lSDL2_ttf -lSDL2 -lfreetype -lpng16 -lz -lsodium -lidbfs.js \
  -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0 \
  -sEXPORTED_RUNTIME_METHODS=FS -sFORCE_FILESYSTEM=1 \
  --preload-file "$pack/assets@/assets"
cp "$here/smoke/index.html" "$out/index.html"
[ ! -e "$EM_PORTS" ] || die "emscripten fetched a port into $EM_PORTS; none may be used"
log "smoke program built in $(elapsed "$t0") s into $out"
exit 0
fi

# --- The game -------------------------------------------------------------------------------
t0=$(date +%s.%N)
# A build tree per kind in this source tree: a rebuild compiles only what changed.
game_build="$root/build-web/cmake-$([ "$test_build" -eq 1 ] && echo test || echo release)"
# CMake keeps what it found in its cache, so a tree configured against another library
# cache (an older key) would go on linking the old libraries: start that tree afresh.
if [ -d "$game_build" ] && [ "$(cat "$game_build/.library-key" 2>/dev/null)" != "$key" ]; then
  log "the libraries changed since $game_build was configured; configuring it afresh"
  rm -rf "$game_build"
fi
mkdir -p "$game_build"
printf '%s\n' "$key" >"$game_build/.library-key"
# -sUSE_SDL=0 keeps emscripten's SDL 1 headers off the include path, where they would stand
# in for SDL2's. Optimised for size, as the libraries are: the module is most of what a
# first visit waits for (-Os makes it 8 % smaller gzipped than -O2). The game asks no type
# its name at run time (no dynamic_cast, no typeid), so it carries no type information:
# the names of every std::function's target alone were 80 KiB of the module.
emcmake cmake -S "$root" -B "$game_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG" -DCMAKE_CXX_FLAGS="-sUSE_SDL=0 -fno-rtti" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DGLOBEQUIZ_BUILD_TESTS=OFF -DGLOBEQUIZ_BUILD_BENCH=OFF -DGLOBEQUIZ_WERROR=ON \
  -DGLOBEQUIZ_WEB_TEST="$([ "$test_build" -eq 1 ] && echo ON || echo OFF)" \
  >"$game_build.configure.log" 2>&1 ||
  die "configuring the game failed; see $game_build.configure.log"
cmake --build "$game_build" --target globequiz_web -j "$ncpu" ||
  die "building the game failed"
[ ! -e "$EM_PORTS" ] || die "emscripten fetched a port into $EM_PORTS; none may be used"
cp "$game_build/src/frontend/web/globequiz.js" "$game_build/src/frontend/web/globequiz.wasm" "$out/"

# The fonts cut down to the characters the game can show, which the native headless game
# prints (globequiz-sim --characters): two fonts of 500 KiB each become a few dozen KiB, the
# largest part of what the first frame waits for. Glyph shapes, advances, hinting and the
# layout tables stay as they are, so text is laid out and fitted exactly as on the desktop;
# the game checks at start-up that its fonts draw every character of the same set.
native="$root/build-web/native"
ensure_native() {
  "$root/tools/ensure-packages.sh" $(cat "$root/tools/build-packages.txt")
  # The machine's own libraries: the search paths set above are the WebAssembly prefix's.
  local host_env=(env -u PKG_CONFIG_PATH -u PKG_CONFIG_LIBDIR)
  "${host_env[@]}" cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DGLOBEQUIZ_BUILD_TESTS=OFF -DGLOBEQUIZ_BUILD_BENCH=OFF >"$native.configure.log" 2>&1 ||
    die "configuring the native tools failed; see $native.configure.log"
  "${host_env[@]}" cmake --build "$native" --target globequiz-sim -j "$ncpu" \
    >"$native.build.log" 2>&1 || die "building the native tools failed; see $native.build.log"
}
ensure_native
web_assets="$game_build/web-assets"
rm -rf "$web_assets"
# Linked, not copied: the fonts below are replaced, never written through.
cp -al "$root/assets" "$web_assets"
"$native/tools/globequiz-sim" --characters --assets "$root/assets" >"$game_build/characters.txt" ||
  die "listing the characters the game shows failed"
for font in NotoSans-Regular NotoSans-Bold; do
  rm "$web_assets/fonts/$font.ttf"
  /usr/bin/python3 -m fontTools.subset "$root/assets/fonts/$font.ttf" \
    --text-file="$game_build/characters.txt" --layout-features='*' --notdef-outline \
    --name-IDs='*' --name-languages='*' --output-file="$web_assets/fonts/$font.ttf" ||
    die "cutting $font down to the game's characters failed"
done
log "fonts cut to $(($(wc -m <"$game_build/characters.txt") - 1)) characters:" \
  "$(du -k "$web_assets"/fonts/*.ttf | awk '{s += $1} END {print s}') KiB"

# The assets the game reads, checked and packed: what the first screen needs, which the
# page reads in before the game starts, and the other pictures a scale at a time, which come
# once it has started. (An older build's single pack goes, or the offline copy would keep it.)
rm -f "$out/globequiz.data" "$out/globequiz-data.js"
node "$here/site/pack_assets.mjs" --assets "$web_assets" --out "$out" >&2 ||
  die "packing the assets failed"

settings=("--settings" "${GLOBEQUIZ_WEB_SETTINGS:-$here/site/settings.json}")
node "$here/site/build_site.mjs" --out "$out" --assets "$root/assets" "${settings[@]}" >&2 ||
  die "laying out $out failed"
log "game built in $(elapsed "$t0") s into $out"
exit 0
}

#!/usr/bin/env bash
# Installs what is missing, builds the release build (the program and its
# icons) and makes the Debian package; prints the package's path.
#   sudo dpkg -i "$(scripts/package.sh | tail -1)"
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >&2
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVN_TESTS=OFF >/dev/null
cmake --build build/release ${VN_JOBS:+-j "$VN_JOBS"} --target vncards vncards_icons >&2
rm -f build/release/packages/vncards_*.deb
(cd build/release && cpack -G DEB >&2)
ls "$PWD"/build/release/packages/vncards_*.deb

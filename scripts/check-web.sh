#!/usr/bin/env bash
# The browser build and its test: scripts/web.sh builds the page, a local
# static server serves it, and headless Chromium (Debian's) driven by
# scripts/web_test.mjs (npm playwright-core) plays one Tiến lên game on it by
# taps and checks that the purse survives a reload.
# Usage: scripts/check-web.sh [BUILD_DIR]   (default build/web)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/web}")
t0=$SECONDS
scripts/web.sh "$out"
echo "web: built in $((SECONDS - t0)) s"

# the browser and npm (a node that brings its own npm needs no Debian npm)
missing=()
for p in chromium npm; do command -v "$p" >/dev/null || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ! -d "$out/npm/node_modules/playwright-core" ]; then
  mkdir -p "$out/npm"
  (cd "$out/npm" && npm install --no-audit --no-fund --silent --no-save playwright-core@1)
fi

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out/site" >"$out/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done
mkdir -p "$out/shots"
t1=$SECONDS
NODE_PATH="$out/npm/node_modules" node scripts/web_test.mjs "http://127.0.0.1:$port/" "$out/shots"
echo "web: browser test in $((SECONDS - t1)) s (screenshots in $out/shots)"

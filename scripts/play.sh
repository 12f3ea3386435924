#!/usr/bin/env bash
# Sets up, builds and starts the game in a desktop window.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=
ninja -C build -j "$(nproc)"

app=build/app/desktop/escape
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play: no display found; running in a virtual X server (nothing will be seen)" >&2
  exec xvfb-run -a "$app" "$@"
fi
exec "$app" "$@"

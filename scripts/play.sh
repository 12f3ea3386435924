#!/usr/bin/env bash
# Sets up, builds (optimised, in build-play/) and starts the game in a desktop
# window, with levels 10 to 19 served from levels/ on the loopback address for
# as long as the game runs.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
ninja -C build-play -j "$(nproc)" escape

app=build-play/app/desktop/escape
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play: no display found; running in a virtual X server (nothing will be seen)" >&2
  exec bash scripts/serve_levels.sh xvfb-run -a "$app" "$@"
fi
exec bash scripts/serve_levels.sh "$app" "$@"

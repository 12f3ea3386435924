#!/usr/bin/env bash
# serve_levels.sh COMMAND [ARG...]: serves the level modules of levels/ on the
# loopback address, under the path the game's addresses use
# (/games/halvisto/level10 ... level19), on a free port; runs COMMAND with
# ESCAPE_LEVEL_HOST pointing at it; stops the server when COMMAND ends and
# exits with COMMAND's status. The digests kept with the app stay the check of
# what is served.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
[ "$#" -ge 1 ] || { echo "usage: serve_levels.sh COMMAND [ARG...]" >&2; exit 2; }

folder="$(mktemp -d)"
server=""
stop() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$folder"
}
trap stop EXIT
trap 'exit 130' INT TERM

mkdir -p "$folder/site/games/halvisto"
for file in "$root"/levels/level1[0-9].json; do
  name="$(basename "$file" .json)"
  cp "$file" "$folder/site/games/halvisto/$name"  # served byte for byte, as published
done

# Port 0: the system picks a free port, which the server names in its first line.
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$folder/site" >"$folder/log" 2>&1 &
server=$!
port=""
for _ in $(seq 1 100); do
  port="$(sed -n 's/.*port \([0-9][0-9]*\).*/\1/p' "$folder/log" | head -n 1)"
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$port" ]; then
  echo "serve_levels: the level server did not start:" >&2
  cat "$folder/log" >&2
  exit 1
fi
echo "serve_levels: levels 10 to 19 served at http://127.0.0.1:$port/games/halvisto/" >&2

status=0
ESCAPE_LEVEL_HOST="http://127.0.0.1:$port" "$@" || status=$?
exit "$status"

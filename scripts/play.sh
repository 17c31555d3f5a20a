#!/bin/sh
# Sets up, builds and starts the game.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
"$root/scripts/build.sh"
exec "$root/build/app/velmora"

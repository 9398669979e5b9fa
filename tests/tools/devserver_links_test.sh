#!/bin/sh
# The devserver runs the game's rules alone: no SDL library, no screen code linked in.
set -eu
server="$1"
if ldd "$server" | grep -i 'sdl'; then
  echo "the devserver links SDL" >&2
  exit 1
fi
screens=$(nm -C "$server" | grep -E ' [TtWw] ' | grep -E '(Controller|View|UIBehaviour|Canvas|Graphic)::' || true)
if [ -n "$screens" ]; then
  echo "the devserver holds screen code:" >&2
  echo "$screens" | head -20 >&2
  exit 1
fi
echo "devserver: no SDL, no screen code"

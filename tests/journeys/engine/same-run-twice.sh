#!/usr/bin/env bash
# The same script and seed must give the same game, with drawing and without.
set -euo pipefail
drive="$1" script="$2" scene="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
digest() { "$drive" run "$script" --home "$work/$1" --seed 7 --scene "$scene" --digest $2 | grep '^digest '; }
a="$(digest drawn "")"
b="$(digest drawn-again "")"
c="$(digest headless --no-draw)"
echo "drawn:    $a"
echo "again:    $b"
echo "headless: $c"
[ "$a" = "$b" ] && [ "$a" = "$c" ]

#!/usr/bin/env bash
# The game's own program: its help, its version, and a clear one-line exit without a display.
set -uo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "$1"; status=1; }

"$game" --version | grep -qE '^Tilvaro [0-9]' || fail "--version does not say the version"
help="$("$game" --help)" || fail "--help failed"
for option in --home --size --seed --language --version; do
    grep -qF -- "$option" <<<"$help" || fail "--help does not list $option"
done
"$game" --size 12 >/dev/null 2>&1
[ $? -eq 2 ] || fail "a bad --size is not a usage error"

out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --home "$work" 2>&1)"
rc=$?
[ $rc -eq 1 ] || fail "without a display the exit status is $rc, not 1"
[ "$(wc -l <<<"$out")" -eq 1 ] || fail "without a display it says more than one line: $out"
exit $status

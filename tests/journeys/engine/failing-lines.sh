#!/usr/bin/env bash
# A line that cannot be done must stop the run with exit 1 and say which line and why.
set -uo pipefail
drive="$1" scene="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
expect_failure() {
    local name="$1" wanted="$2" script="$3"
    printf '%b\n' "$script" >"$work/$name.drive"
    local out rc
    out="$("$drive" run "$work/$name.drive" --home "$work/home-$name" --scene "$scene" --no-draw 2>&1)"
    rc=$?
    if [ $rc -ne 1 ] || ! grep -qF -- "$wanted" <<<"$out"; then
        echo "$name: wanted exit 1 and \"$wanted\", got exit $rc:"
        echo "$out"
        status=1
    fi
}
expect_failure covered "line 4: tap: \"OpenButton\" cannot be tapped (covered by" \
    'wait-for OpenButton\ntap OpenButton\nwait 0.5\ntap OpenButton'
expect_failure missing 'line 1: tap: no object "NoSuchThing"' 'tap NoSuchThing'
expect_failure text 'line 2: expect-text: no visible label shows "no such words"' \
    'wait-for OpenButton\nexpect-text "no such words"'
expect_failure gone 'line 2: expect: "Popup" is not visible' 'wait-for OpenButton\nexpect Popup'
exit $status

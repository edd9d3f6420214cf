#!/usr/bin/env bash
# Runs each test program of the sanitizer build once more, serially, with LeakSanitizer on.
# A leak fails the check. LeakSanitizer's own tracer can crash in some sandboxes without any leak
# being involved; that run is retried, up to three times.
set -uo pipefail
build="$1"
status=0
for program in "$build"/*_tests; do
    [ -x "$program" ] || continue
    for attempt in 1 2 3; do
        log="$(mktemp)"
        ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" "$program" --gtest_brief=1 >"$log" 2>&1
        rc=$?
        if grep -q "LeakSanitizer has encountered a fatal error" "$log" && ! grep -q "detected memory leaks" "$log"; then
            echo "leak check of $(basename "$program"): the tracer failed (attempt $attempt), trying again"
            rm -f "$log"
            continue
        fi
        if [ $rc -ne 0 ]; then
            echo "leak check of $(basename "$program") failed:"
            grep -E "detected memory leaks|Direct leak|Indirect leak|#[0-9]+ |FAILED|SUMMARY" "$log" | head -60
            status=1
        fi
        rm -f "$log"
        break
    done
done
exit $status

#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs the whole suite there.
# Any report fails the run. (The install and package checks, which test the
# packaging rather than the code, run in the plain build only; so does the
# browser game, whose program talks to a real X server, where ASan reports
# libxcb's own read past a reply it copies with strndup.)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DDOMISOL_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-asan -j"$(nproc)"
# Leaks are not reported: Qt and fontconfig keep caches until exit.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -E '^(check_|browser_game$)'

#!/usr/bin/env bash
# Builds the program and the tests with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/
# and runs every test there. The benchmarks are left out: nothing runs them here.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
BENDWRIGHT_PG_TEST_URL=$(scripts/start-test-postgres.sh)
export BENDWRIGHT_PG_TEST_URL

BUILD=${BENDWRIGHT_ASAN_BUILD_DIR:-build-asan}
# -O1 -g1: sanitizer checks stay cheap and reports keep file and line, at less build time than -O2 -g.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DBENDWRIGHT_SANITIZE=address,undefined -DBENDWRIGHT_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)"

# Leaks are checked; what Qt's platform plugins and fontconfig keep until exit by design is in
# scripts/lsan.supp. Every finding stops the process with a non-zero status, so its test fails.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:exitcode=23:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=0
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=24
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"

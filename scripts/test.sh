#!/usr/bin/env bash
# Installs what is missing, starts the test PostgreSQL server, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/check-includes.sh
scripts/check-settings-keys.sh
scripts/check-sql.py
scripts/translations.py check
scripts/check-format.sh
BENDWRIGHT_PG_TEST_URL=$(scripts/start-test-postgres.sh)
export BENDWRIGHT_PG_TEST_URL

BUILD=${BENDWRIGHT_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
cd - >/dev/null

# One minute of concurrent work with random kills, then the database checked against what was reported.
BENDWRIGHT_BUILD_DIR="$BUILD" scripts/soak.sh --minutes 1

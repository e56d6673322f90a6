#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) on the C++ files changed since this branch left main, or on the files
# given, and fails on any finding. A changed header brings in the .cpp file of the same name.
# Needs a configured and built tree for its compile_commands.json (BENDWRIGHT_BUILD_DIR, default build).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BENDWRIGHT_BUILD_DIR:-build}

if [ ! -f "$BUILD/compile_commands.json" ]; then
    echo "check-tidy: $BUILD/compile_commands.json is missing: configure and build $BUILD first" >&2
    exit 2
fi

if [ $# -gt 0 ]; then
    changed=("$@")
else
    base=$(git merge-base main HEAD)
    # Against the working tree, so edits not yet committed are checked too.
    mapfile -t changed < <(git diff --name-only --diff-filter=d "$base" -- \
        'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
fi
files=()
for f in "${changed[@]}"; do
    case "$f" in
    *.h) [ -f "${f%.h}.cpp" ] && files+=("${f%.h}.cpp") ;;
    *) files+=("$f") ;;
    esac
done
mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -u | sed '/^$/d')
for f in "${files[@]}"; do
    if [ ! -f "$f" ]; then
        echo "check-tidy: no such file: $f" >&2
        exit 2
    fi
done
if [ ${#files[@]} -eq 0 ]; then
    echo "check-tidy: no C++ file to check"
    exit 0
fi

# The commands name GCC's precompiled header, which clang cannot read: without it every file must
# also carry its own includes, as it should.
db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
python3 - "$BUILD/compile_commands.json" "$db/compile_commands.json" <<'PY'
import json, re, sys
entries = json.load(open(sys.argv[1]))
for e in entries:
    e["command"] = re.sub(r" -Winvalid-pch| -include \S*cmake_pch\.hxx", "", e["command"])
json.dump(entries, open(sys.argv[2], "w"))
PY

echo "check-tidy: ${#files[@]} file(s)"
log=$(mktemp)
trap 'rm -rf "$db" "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" |
    xargs -P "$(nproc)" -n 1 clang-tidy -p "$db" --config-file="$PWD/.clang-tidy" --quiet >"$log" 2>&1 || status=$?
grep -vE '^[0-9]+ (warning|error)s?( and [0-9]+ (warning|error)s?)? generated\.$' "$log" || true
if [ "$status" -ne 0 ]; then
    echo "check-tidy: mend the findings above"
    exit 1
fi
echo "check-tidy: ok"

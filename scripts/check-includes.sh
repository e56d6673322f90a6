#!/usr/bin/env bash
# Fails when a folder of src/ includes from a folder above it. The order, bottom to top:
#   base → db → widgets → report → shapes, masterdata → orders → printing → cutting, importing, exchange,
#   station → app
# A folder may include from its own folder and from any folder of a lower rank.
# Windows live in a module's ui/ folder; logic (anything outside ui/ and widgets/) never includes a
# window or a widget, so it stays testable without widgets and usable by bendwright-cli.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rank=([base]=0 [db]=1 [widgets]=2 [report]=3 [shapes]=4 [masterdata]=4
                 [orders]=5 [printing]=6 [cutting]=7 [importing]=7 [exchange]=7 [station]=7 [app]=8)
bad=0
for dir in src/*/; do
    from=$(basename "$dir")
    if [ -z "${rank[$from]+x}" ]; then
        echo "check-includes: src/$from has no place in the order (add it to scripts/check-includes.sh)"
        bad=1
        continue
    fi
    while IFS=: read -r file line text; do
        to=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")
        [ "$to" = "$from" ] && continue
        if [ -z "${rank[$to]+x}" ]; then
            continue # not one of ours (a generated header)
        fi
        if [ "${rank[$to]}" -ge "${rank[$from]}" ]; then
            echo "$file:$line: $from includes $to, which is not below it: $text"
            bad=1
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$dir" || true)
done
while IFS=: read -r file line text; do
    case "$file" in
        src/*/ui/* | src/widgets/* | src/app/desktop/*) continue ;;
    esac
    echo "$file:$line: logic includes a window or a widget: $text"
    bad=1
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"([a-z]+/ui/|widgets/)' src || true)
if [ "$bad" -ne 0 ]; then
    echo "check-includes: includes go against the folder order"
    exit 1
fi
echo "check-includes: ok"

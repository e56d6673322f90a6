#!/usr/bin/env bash
# Settings keys live in one table, src/base/SettingsKeys.h. Fails when:
#   - a key's name is written as a string literal anywhere else in src/ (where the same word names
#     something else, the comment "not a settings key" on that line or the one above says so);
#   - QSettings is used outside base::Settings;
#   - a key of the table is missing from the table's list of all keys;
#   - README.md has no row "| `Name` | `default` |" (or "| `Name` | (empty) |") for a key.
set -euo pipefail
cd "$(dirname "$0")/.."

table=src/base/SettingsKeys.h
bad=0

mapfile -t rows < <(sed -nE 's/^inline constexpr SettingKey ([A-Za-z0-9_]+)\{u"([^"]+)", u"([^"]*)".*/\1 \2 \3/p' "$table")
if [ "${#rows[@]}" -eq 0 ]; then
    echo "check-settings-keys: no keys found in $table"
    exit 1
fi

# The list of all keys, between "std::array All{" and "};".
all=$(sed -n '/std::array All{/,/};/p' "$table" | sed '1d;$d' | tr -s ' ,\n' '\n' | sed '/^$/d')

patterns=$(mktemp)
trap 'rm -f "$patterns"' EXIT
for row in "${rows[@]}"; do
    read -r ident name def <<<"$row"
    printf '"%s"\n' "$name" >>"$patterns"
    if ! grep -qx "$ident" <<<"$all"; then
        echo "$table: $ident is missing from the list of all keys"
        bad=1
    fi
    if [ -z "$def" ]; then
        want="| \`$name\` | (empty) |"
    else
        want="| \`$name\` | \`$def\` |"
    fi
    if ! grep -qF -- "$want" README.md; then
        echo "README.md: the settings section has no row starting \"$want\""
        bad=1
    fi
done

while IFS=: read -r file line text; do
    # The marker may stand on the line itself or on the line above it.
    sed -n "$((line > 1 ? line - 1 : 1)),${line}p" "$file" | grep -q 'not a settings key' && continue
    echo "$file:$line: a settings key written outside $table: $text"
    bad=1
done < <(grep -rniF -f "$patterns" src --include='*.cpp' --include='*.h' | grep -v "^$table:" || true)

while IFS= read -r hit; do
    echo "$hit: the user's settings store is reached through base::Settings only"
    bad=1
done < <(grep -rn 'QSettings' src --include='*.cpp' --include='*.h' |
    grep -v '^src/base/Settings\.\(cpp\|h\):' || true)

if [ "$bad" -ne 0 ]; then
    echo "check-settings-keys: settings keys outside their table"
    exit 1
fi
echo "check-settings-keys: ok (${#rows[@]} keys)"

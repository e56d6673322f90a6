#!/usr/bin/env bash
# A reliability round: 8 processes doing real work through bendwright-cli on one SQLCipher database for
# N minutes (imports of lines, loading documents, tickets, order sheets, backups) while some of them are
# killed with SIGKILL at random; then the database is checked against what each process reported done.
#
#   scripts/soak.sh [--minutes N] [--engine sqlcipher] [--keep]
#
# A refusal because the database was busy is counted, not a failure; a process killed part way may
# have done its work or not, but never half of it; a reported success whose effect is missing is a
# failure. Exits 1 on any failure. Only the SQLCipher engine so far.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=1
engine=sqlcipher
keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes="$2"; shift 2 ;;
    --engine) engine="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    *) echo "usage: scripts/soak.sh [--minutes N] [--engine sqlcipher] [--keep]" >&2; exit 2 ;;
  esac
done
case "$minutes" in ''|*[!0-9]*) echo "--minutes takes a whole number" >&2; exit 2 ;; esac
if [ "$engine" != sqlcipher ]; then
  echo "soak: only --engine sqlcipher is built so far" >&2
  exit 2
fi

cli=${BENDWRIGHT_CLI:-${BENDWRIGHT_BUILD_DIR:-build}/bin/bendwright-cli}
if [ ! -x "$cli" ]; then
  echo "soak: $cli not found (build it first)" >&2
  exit 2
fi
cli=$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")

work=$(mktemp -d "${TMPDIR:-/tmp}/bendwright-soak.XXXXXX")
workers=8
worker_pids=()
killer_pid=""
cleanup() {
  # Only what this script started, by its process id.
  [ -n "$killer_pid" ] && kill "$killer_pid" 2>/dev/null || true
  for p in "${worker_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -z "$keep" ]; then rm -rf "$work"; else echo "soak: kept $work"; fi
}
trap cleanup EXIT

"$cli" demo "$work/inst" >/dev/null
ini="$work/inst/Bendwright.ini"
run() { "$cli" --config "$ini" "$@"; }

# Each process works on an order of its own, so that a refusal can only be the database being busy.
mapfile -t orders < <(run orders --from 01/01/2000 --sort key --ascending | awk -F'\t' '{print $1}' | head -n "$workers")
if [ "${#orders[@]}" -lt "$workers" ]; then
  echo "soak: the demo database has fewer than $workers orders" >&2
  exit 1
fi
# The transfer file every import appends: the lines of the first order.
run export --order "${orders[0]}" --out "$work/transfer.ndb" >/dev/null
per_import=$(run order show "${orders[0]}" | awk -F'\t' 'NF > 5' | wc -l)
for i in $(seq 0 $((workers - 1))); do
  run order show "${orders[$i]}" | awk -F'\t' 'NF > 5' | wc -l >"$work/start.$i"
done

deadline=$(( $(date +%s) + minutes * 60 ))

# One process: picks work at random until the deadline, writing one ledger line per reported success
# ("import ORDER", "doc K ORDER KEYS", "tickets ORDER", ...) and one tally line per other outcome.
worker() {
  local i=$1 order=${orders[$1]} ledger="$work/ledger.$1" tally="$work/tally.$1"
  local out err code
  : >"$ledger"; : >"$tally"
  while [ "$(date +%s)" -lt "$deadline" ]; do
    local kind=$((RANDOM % 6)) args=()
    case $kind in
      0|1) args=(import --order "$order" "$work/transfer.ndb") ;;
      2)
        # Two lines still in no loading document, weighed at exactly their weight.
        local picked
        picked=$(run order show "$order" 2>/dev/null | awk -F'\t' 'NF > 5 && $10 == -1 {print $2, $8}' | shuf -n 2 || true)
        [ -z "$picked" ] && continue
        local keys weight
        keys=$(echo "$picked" | awk '{print $1}' | paste -sd, -)
        weight=$(echo "$picked" | awk '{s += $2} END {printf "%.4f", s}')
        args=(loading-doc create --order "$order" --lines "$keys" --real-weight "$weight") ;;
      3) args=(tickets --order "$order" --user 1 --out "$work/tickets.$i.pdf") ;;
      4) args=(order-sheet --order "$order" --out "$work/sheet.$i.pdf") ;;
      5) args=(backup "$work/backup.$i.ndb") ;;
    esac
    set +e
    out=$(run "${args[@]}" 2>"$work/err.$i")
    code=$?
    set -e
    err=$(cat "$work/err.$i")
    if [ $code -eq 0 ]; then
      case $kind in
        0|1) echo "import $order" >>"$ledger" ;;
        2) echo "doc $out $order $keys" >>"$ledger" ;;
        3) echo "tickets $order" >>"$ledger" ;;
        *) echo "${args[0]} $order" >>"$ledger" ;;
      esac
    elif [ $code -eq 137 ]; then
      echo "killed ${args[0]}" >>"$tally"
    elif echo "$err" | grep -qi "busy"; then
      echo "busy ${args[0]}" >>"$tally"
    else
      echo "failure ${args[*]} (exit $code): $err" >>"$tally"
    fi
  done
}

for i in $(seq 0 $((workers - 1))); do
  worker "$i" &
  worker_pids+=("$!")
done

# Kills a running bendwright-cli of a random process every second or so, by its own process id.
(
  while [ "$(date +%s)" -lt "$deadline" ]; do
    sleep "0.$((RANDOM % 9 + 1))"
    w=${worker_pids[$((RANDOM % workers))]}
    for child in $(pgrep -P "$w" || true); do
      for victim in $(pgrep -P "$child" -x bendwright-cli || true) $(ps -o pid= -o comm= -p "$child" | awk '$2 == "bendwright-cli" {print $1}'); do
        kill -9 "$victim" 2>/dev/null && echo "kill" >>"$work/kills" || true
      done
    done
  done
) &
killer_pid=$!

for p in "${worker_pids[@]}"; do wait "$p"; done
wait "$killer_pid" || true
worker_pids=()
killer_pid=""

# The invariants.
failures=0
fail() { echo "soak: FAILED: $*" >&2; failures=$((failures + 1)); }
checks=0

if ! run check >"$work/check.out" 2>&1 || ! grep -q '^ok' "$work/check.out"; then
  fail "check: $(cat "$work/check.out")"
fi
checks=$((checks + 1))

for i in $(seq 0 $((workers - 1))); do
  order=${orders[$i]}
  run order show "$order" >"$work/show.$i"
  # The order's total is the sum of its lines (whole kilograms).
  awk -F'[ =]' '/^total=/ {d = $2 - $4; if (d < -1 || d > 1) exit 1}' "$work/show.$i" ||
    fail "order $order: total and the sum of its lines differ: $(grep '^total=' "$work/show.$i")"
  # Every import reported done is there, and a killed one added all its lines or none.
  lines=$(awk -F'\t' 'NF > 5' "$work/show.$i" | wc -l)
  added=$((lines - $(cat "$work/start.$i")))
  reported=$(grep -c '^import ' "$work/ledger.$i" || true)
  if [ $added -lt $((reported * per_import)) ] || [ $((added % per_import)) -ne 0 ]; then
    fail "order $order: $added lines added, $reported imports of $per_import lines reported"
  fi
  # Every loading document reported made holds its lines.
  while read -r _ doc docorder keys; do
    for key in ${keys//,/ }; do
      awk -F'\t' -v k="$key" -v d="$doc" 'NF > 5 && $2 == k && $10 == d {found = 1} END {exit !found}' \
        "$work/show.$i" || fail "loading document $doc: line $key of order $docorder is not in it"
    done
  done < <(grep '^doc ' "$work/ledger.$i" || true)
  # Tickets reported printed stamped the order.
  if grep -q '^tickets ' "$work/ledger.$i" && grep -q '^CardPrintDate=$' "$work/show.$i"; then
    fail "order $order: tickets reported printed, the order is not stamped"
  fi
  checks=$((checks + 4))
  while read -r line; do fail "$line"; done < <(grep '^failure ' "$work/tally.$i" || true)
done

ops=$(cat "$work"/ledger.* | wc -l)
busy=$(cat "$work"/tally.* | grep -c '^busy ' || true)
killed=$(cat "$work"/tally.* | grep -c '^killed ' || true)
kills=$(cat "$work/kills" 2>/dev/null | wc -l)
echo "soak: $minutes min, $engine, $workers processes: $ops operations done, $busy refused busy, $kills kills" \
     "($killed operations cut short), $checks invariant checks, $failures failures"
[ $failures -eq 0 ]

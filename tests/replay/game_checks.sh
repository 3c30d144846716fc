#!/bin/bash
# Runs the game binary headless: the example scripts pass, a wrong expect fails at its line, a scripted session
# replays with an identical trace, and a recording from another version is refused.
set -u
game="$1"; scripts="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
failed=0
run() { rm -f "$work"/p.sqlite3*; "$game" --headless --fast --seed 11 --prefs "$work/p.sqlite3" --seconds 300 "$@" 2>"$work/err" >/dev/null; }
fail() { echo "FAIL: $*"; cat "$work/err"; failed=1; }

for s in "$scripts"/*.txt; do
  run --script "$s" || fail "example script $s"
done

printf 'walk hire\n# a comment line\nexpect Coins1=12345\nquit\n' >"$work/wrong.txt"
run --script "$work/wrong.txt"; status=$?
[ $status -eq 1 ] && grep -q "wrong.txt line 3: expect Coins1=12345: found Coins1=190" "$work/err" ||
  fail "a wrong expect should fail with its line (status $status)"

printf 'wait 0.1\nuntil unlock kind=BusStop within 1\n' >"$work/late.txt"
run --script "$work/late.txt"; status=$?
[ $status -eq 1 ] && grep -q "late.txt line 2: until unlock kind=BusStop within 1: timed out after 1 s" "$work/err" ||
  fail "an until that times out (status $status)"

printf 'walk hire\nfly away\n' >"$work/unknown.txt"
run --script "$work/unknown.txt"; status=$?
[ $status -eq 2 ] && grep -q "unknown.txt line 2: unknown command" "$work/err" || fail "an unknown command (status $status)"

run --script "$scripts/04-fill-a-dorm.txt" --record "$work/rec.jsonl" --trace "$work/a.trace" || fail "recording"
rm -f "$work"/p.sqlite3*
"$game" --headless --fast --prefs "$work/p.sqlite3" --replay "$work/rec.jsonl" --trace "$work/b.trace" 2>"$work/err" >/dev/null ||
  fail "replay"
cmp -s "$work/a.trace" "$work/b.trace" || { fail "replayed trace differs"; diff "$work/a.trace" "$work/b.trace" | head; }

sed '1s/"version":"[^"]*"/"version":"0.0.0-other"/' "$work/rec.jsonl" >"$work/other.jsonl"
run --replay "$work/other.jsonl"; status=$?
[ $status -eq 2 ] && grep -q "other.jsonl line 1: recorded by version 0.0.0-other" "$work/err" ||
  fail "a recording of another version (status $status)"
exit $failed

#!/bin/bash
# A windowed session under Xvfb, played through real X pointer input (xdotool), is recorded; replayed headless
# from a copy of the same starting store, it gives the recording's trace line for line.
# Exit 77 (skipped) when xvfb-run or xdotool is missing.
set -u
game="$1"
seconds="${2:-60}"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

# The starting store: what a first short run leaves behind, copied for the recording and for the replay.
"$game" --headless --fast --seed 3 --frames 10 --prefs "$work/start.sqlite3" >/dev/null 2>&1 ||
  { echo "FAIL: could not make the starting store"; exit 1; }
cp "$work/start.sqlite3" "$work/a.sqlite3"
cp "$work/start.sqlite3" "$work/b.sqlite3"

cat >"$work/drive.sh" <<'EOF'
#!/bin/bash
# Waits for the window and the stage, then drags the joystick around and taps the settings button.
set -u
game="$1"; work="$2"; seconds="$3"
"$game" --record "$work/r.jsonl" --seconds "$seconds" --prefs "$work/a.sqlite3" --trace "$work/t1.jsonl" \
  >"$work/game.log" 2>&1 &
pid=$!
for _ in $(seq 300); do grep -qs '"ev":"ready"' "$work/t1.jsonl" && break; sleep 0.1; done
window=$(timeout 30 xdotool search --sync --name "Crowd Isles" | head -1)
[ -n "$window" ] || { echo "no game window"; kill "$pid"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
drag() {  # from the lower third's centre towards dx dy (fractions of the window) for a while
  local cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT * 3 / 4))
  xdotool mousemove "$cx" "$cy" mousedown 1
  for step in 1 2 3 4 5; do
    xdotool mousemove "$(awk -v c="$cx" -v d="$1" -v w="$WIDTH" -v s="$step" 'BEGIN{printf "%d", c + d * w * s / 5}')" \
                      "$(awk -v c="$cy" -v d="$2" -v h="$HEIGHT" -v s="$step" 'BEGIN{printf "%d", c + d * h * s / 5}')"
    sleep 0.1
  done
  sleep "$3"
  xdotool mouseup 1
  sleep 0.5
}
end=$((SECONDS + seconds - 8))
while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $end ]; do
  drag 0.15 -0.1 2; drag -0.2 0 1.5; drag 0 0.12 2; drag 0.1 0.05 1
done
kill -0 "$pid" 2>/dev/null &&
  xdotool mousemove $((X + WIDTH * 883 / 1000)) $((Y + HEIGHT * 9 / 100)) click 1
wait "$pid"
EOF
chmod +x "$work/drive.sh"

xvfb-run -a -s "-screen 0 1080x1920x24" "$work/drive.sh" "$game" "$work" "$seconds"; status=$?
[ $status -eq 0 ] || { echo "FAIL: the windowed recording ended with status $status"; cat "$work/game.log"; exit 1; }
downs=$(grep -c '"input":"down"' "$work/r.jsonl")
[ "$downs" -ge 4 ] || { echo "FAIL: the recording holds $downs pointer presses"; head -5 "$work/r.jsonl"; exit 1; }

"$game" --replay "$work/r.jsonl" --headless --prefs "$work/b.sqlite3" --trace "$work/t2.jsonl" >"$work/replay.log" 2>&1 ||
  { echo "FAIL: the replay"; cat "$work/replay.log"; exit 1; }
cmp -s "$work/t1.jsonl" "$work/t2.jsonl" ||
  { echo "FAIL: the replayed trace differs"; diff "$work/t1.jsonl" "$work/t2.jsonl" | head -20; exit 1; }
echo "recorded $(wc -l <"$work/r.jsonl") lines with $downs presses; replayed trace identical ($(wc -l <"$work/t1.jsonl") lines)"

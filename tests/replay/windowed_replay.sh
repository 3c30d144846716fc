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
# Waits for the window and the stage, then drags the joystick around and taps the settings button. Every wait is
# on the game's progress (its trace: the ready event, frame events and their game time), so a loaded machine only
# makes the session slower; ctest's timeout is the safety net.
set -u
game="$1"; work="$2"; seconds="$3"
"$game" --record "$work/r.jsonl" --seconds "$seconds" --prefs "$work/a.sqlite3" --trace "$work/t1.jsonl" \
  --trace-frames 6 >"$work/game.log" 2>&1 &
pid=$!
alive() { kill -0 "$pid" 2>/dev/null; }
until grep -qs '"ev":"ready"' "$work/t1.jsonl"; do alive || { echo "the game ended before it was ready"; exit 1; }; sleep 0.05; done
window=""
while [ -z "$window" ] && alive; do window=$(xdotool search --name "Crowd Isles" | head -1); [ -n "$window" ] || sleep 0.1; done
[ -n "$window" ] || { echo "no game window"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
frame() { grep -o '"ev":"frame","n":[0-9]*' "$work/t1.jsonl" | tail -1 | grep -o '[0-9]*$' || echo 0; }
game_time() { local t; t=$(tail -1 "$work/t1.jsonl" | grep -o '"t":[0-9]*' | cut -d: -f2); echo "${t:-0}"; }
frames() {  # lets the game play N frames
  local target=$(( $(frame) + $1 ))
  while alive && [ "$(frame)" -lt "$target" ]; do sleep 0.02; done
}
drag() {  # from the lower third's centre towards dx dy (fractions of the window) for N frames
  local cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT * 3 / 4))
  xdotool mousemove "$cx" "$cy" mousedown 1
  for step in 1 2 3 4 5; do
    xdotool mousemove "$(awk -v c="$cx" -v d="$1" -v w="$WIDTH" -v s="$step" 'BEGIN{printf "%d", c + d * w * s / 5}')" \
                      "$(awk -v c="$cy" -v d="$2" -v h="$HEIGHT" -v s="$step" 'BEGIN{printf "%d", c + d * h * s / 5}')"
    frames 6
  done
  frames "$3"
  xdotool mouseup 1
  frames 30
}
# Drags until 8 s of game time are left, then the tap; the game ends itself at its --seconds.
while alive && [ "$(game_time)" -lt $((seconds - 8)) ]; do
  drag 0.15 -0.1 120; drag -0.2 0 90; drag 0 0.12 120; drag 0.1 0.05 60
done
alive && xdotool mousemove $((X + WIDTH * 883 / 1000)) $((Y + HEIGHT * 9 / 100)) click 1
wait "$pid"
EOF
chmod +x "$work/drive.sh"

xvfb-run -a -s "-screen 0 1080x1920x24" "$work/drive.sh" "$game" "$work" "$seconds"; status=$?
[ $status -eq 0 ] || { echo "FAIL: the windowed recording ended with status $status"; cat "$work/game.log"; exit 1; }
downs=$(grep -c '"input":"down"' "$work/r.jsonl")
[ "$downs" -ge 4 ] || { echo "FAIL: the recording holds $downs pointer presses"; head -5 "$work/r.jsonl"; exit 1; }

"$game" --replay "$work/r.jsonl" --headless --prefs "$work/b.sqlite3" --trace "$work/t2.jsonl" --trace-frames 6 \
  >"$work/replay.log" 2>&1 ||
  { echo "FAIL: the replay"; cat "$work/replay.log"; exit 1; }
cmp -s "$work/t1.jsonl" "$work/t2.jsonl" ||
  { echo "FAIL: the replayed trace differs"; diff "$work/t1.jsonl" "$work/t2.jsonl" | head -20; exit 1; }
echo "recorded $(wc -l <"$work/r.jsonl") lines with $downs presses; replayed trace identical ($(wc -l <"$work/t1.jsonl") lines)"

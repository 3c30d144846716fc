#!/usr/bin/env python3
"""Kills autoplay with SIGKILL at random moments and checks, after every kill, that the store opens and keeps its
rules, and that the next start begins with each island's banked balance equal to its spendable one."""
import argparse
import random
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import game_store as gs


def play_and_kill(game, store, seed, alive_for, log):
    proc = subprocess.Popen([game, "--headless", "--fast", "--autoplay", "--seed", str(seed), "--prefs", str(store),
                             "--seconds", "100000"], stdout=log, stderr=log, env=gs.sanitizer_env())
    time.sleep(alive_for)
    if proc.poll() is not None:
        raise gs.Failure(f"autoplay ended by itself with status {proc.returncode} before the kill")
    proc.send_signal(signal.SIGKILL)
    proc.wait()


def restart_briefly(game, store, label):
    code, output = gs.run_game(game, ["--headless", "--fast", "--frames", "2", "--prefs", str(store)],
                               env=gs.sanitizer_env())
    gs.check_no_crash(label, code, output)
    if code != 0:
        raise gs.Failure(f"{label}: restart exited {code}\n{output[-2000:]}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--kills", type=int, default=5)
    parser.add_argument("--max-alive", type=float, default=1.5, help="longest wall time before a kill")
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    islands = gs.Islands(args.content)
    seen_unlocked = set()
    with tempfile.TemporaryDirectory(prefix="crowd-crash-") as tmp:
        store = Path(tmp) / "prefs.sqlite3"
        with open(Path(tmp) / "game.log", "w") as log:
            try:
                for kill in range(1, args.kills + 1):
                    play_and_kill(args.game, store, rng.randrange(1 << 20), rng.uniform(0.2, args.max_alive), log)
                    label = f"kill {kill} (run seed {seed})"
                    problems = gs.check_invariants(gs.read_store(store), islands, seen_unlocked)
                    restart_briefly(args.game, store, label)
                    after = gs.read_store(store)
                    problems += gs.check_balances_at_start(after)
                    if problems:
                        raise gs.Failure(f"{label}:\n  " + "\n  ".join(problems))
                    # A start before the tutorial is finished wipes the profile on purpose; only later unlocks stay.
                    if gs.unlocked(after, "FinishGuide"):
                        seen_unlocked |= {key for key in islands.unlock_keys() if gs.unlocked(after, key)}
            except gs.Failure as failure:
                print(f"crash safety FAILED: {failure}", file=sys.stderr)
                return 1
    print(f"crash safety: {args.kills} kills survived, {len(seen_unlocked)} buildings unlocked on the way "
          f"(seed {seed})")
    return 0


if __name__ == "__main__":
    sys.exit(main())

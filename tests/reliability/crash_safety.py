#!/usr/bin/env python3
"""Kills autoplay with SIGKILL at random moments. After every kill the store must open and keep its rules, compared
with the store the previous start left; the next start must keep every value (only the spendable balances become
the banked ones) and begin with each island's banked balance equal to its spendable one. When a profile has
unlocked everything, the next kill starts a fresh one, so long runs cross every island's progress again.
The kill moments come from --seed (printed first), so a failing run can be replayed. A kill storm is many kills
close together: --kills 400 --min-alive 0.05 --max-alive 0.2."""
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
                             "--seconds", "1000000"], stdout=log, stderr=log, env=gs.sanitizer_env())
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
    set_aside = list(store.parent.glob(store.name + ".corrupt-*"))
    if gs.UNUSABLE_STORE in output or set_aside:
        raise gs.Failure(f"{label}: the restart could not use the store {[p.name for p in set_aside]}\n"
                         f"{output[-2000:]}")


class Profile:
    """One store played through kill after kill; `last` is what the previous start left in it (None before the
    tutorial is finished), `opened` how many buildings were unlocked then."""

    def __init__(self, folder, number):
        self.store = Path(folder) / f"prefs-{number}.sqlite3"
        self.last = None
        self.opened = 0

    def finished(self, islands):
        return self.opened == len(islands.unlock_keys())

    def check_kill(self, game, islands, label):
        killed = gs.read_store(self.store)
        problems = gs.check_invariants(killed, islands, self.last)
        restart_briefly(game, self.store, label)
        started = gs.read_store(self.store)
        # A start before the tutorial is finished wipes the profile on purpose.
        if gs.unlocked(killed, "FinishGuide"):
            problems += gs.check_start_kept(killed, started, islands)
        problems += gs.check_invariants(started, islands, killed if gs.unlocked(killed, "FinishGuide") else None)
        problems += gs.check_balances_at_start(started, islands)
        if problems:
            raise gs.Failure(f"{label}:\n  " + "\n  ".join(problems))
        self.last = started if gs.unlocked(started, "FinishGuide") else None
        opened = sum(gs.unlocked(started, key) for key in islands.unlock_keys())
        gained, self.opened = max(0, opened - self.opened), opened
        return gained


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--kills", type=int, default=5)
    parser.add_argument("--min-alive", type=float, default=0.2, help="shortest wall time before a kill")
    parser.add_argument("--max-alive", type=float, default=1.5, help="longest wall time before a kill")
    parser.add_argument("--seed", type=int, default=None, help="seed of the kill moments (default: a random one)")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    print(f"crash safety: seed {seed} (replay with --seed {seed})", flush=True)
    rng = random.Random(seed)
    islands = gs.Islands(args.content)
    unlocks, profiles = 0, 1
    with tempfile.TemporaryDirectory(prefix="crowd-crash-") as tmp:
        profile = Profile(tmp, profiles)
        with open(Path(tmp) / "game.log", "w") as log:
            try:
                for kill in range(1, args.kills + 1):
                    play_and_kill(args.game, profile.store, rng.randrange(1 << 20), rng.uniform(args.min_alive, args.max_alive),
                                  log)
                    label = f"kill {kill} of profile {profiles} (seed {seed})"
                    unlocks += profile.check_kill(args.game, islands, label)
                    if profile.finished(islands) and kill < args.kills:
                        profiles += 1
                        profile = Profile(tmp, profiles)
            except gs.Failure as failure:
                print(f"crash safety FAILED: {failure}", file=sys.stderr)
                return 1
    print(f"crash safety: {args.kills} kills survived over {profiles} profiles, {unlocks} unlocks kept on the way "
          f"(seed {seed})")
    return 0


if __name__ == "__main__":
    sys.exit(main())

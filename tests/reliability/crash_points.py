#!/usr/bin/env python3
"""Crash points: a scripted session (autoplay with a fixed seed from a fresh store, long enough to open every kind
of building, pay the first port, travel, hire on the second island and hire its first worker) is ended abruptly
right before or right after its k-th store commit (CROWD_CRASH_AT_COMMIT). After each crash the store must open
healthy and keep its rules; ended before commit k it must equal the store ended after commit k-1 (a commit is lost whole or kept
whole); across consecutive crash points no unlock goes back and no port part owes more; the restart must keep every
value save the spendable balances, which become the banked ones; and autoplay must still finish the whole game
from there within a bounded game time.
--every tries every k of the session; the default tries --sample points spread evenly over it.
A second, short session starts from a store with every island open, where the bot starts a new season at once; it
is ended at every one of its commits, and each crash must leave the old season whole (every island open) or the new
one whole (the islands closed again, island 1 current), which the restart keeps."""
import argparse
import collections
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import game_store as gs

CRASH_STATUS = 86  # CommitCrashPoint::kExitStatus
# Values read off the clock (the A/B group once per profile, the last time the player was seen), so they differ
# between two sessions.
CLOCK_DRAWN = {"ABTest", "WelcomeLastSeen"}
VARIABLE = "CROWD_CRASH_AT_COMMIT"


class Session:
    def __init__(self, game, seconds, seed, start=None):
        self.game, self.seconds, self.seed, self.start = game, seconds, seed, start

    def run(self, store, point):
        """Plays the session into a fresh store (a copy of `start` when set); True when the crash point ended it,
        False when it ran to its end."""
        if self.start:
            shutil.copyfile(self.start, store)
        env = gs.sanitizer_env()
        env[VARIABLE] = point
        proc = subprocess.run([self.game, "--headless", "--fast", "--autoplay", "--seed", str(self.seed), "--prefs",
                               str(store), "--seconds", str(self.seconds)], capture_output=True, text=True,
                              errors="replace", timeout=300, env=env)
        output = proc.stderr + proc.stdout
        gs.check_no_crash(f"session to {point}", proc.returncode, output)
        if proc.returncode not in (0, CRASH_STATUS):
            raise gs.Failure(f"session to {point} exited {proc.returncode}\n{output[-2000:]}")
        return proc.returncode == CRASH_STATUS

    def first_commit_holding(self, folder, prefix, total):
        """The first commit after which the store holds a key starting with prefix (found by halving); None when
        the session never writes one."""
        holds = lambda k: any(key.startswith(prefix) for key in gs.read_store(self.store_after(folder, k)))
        if total < 1 or not holds(total):
            return None
        low, high = 0, total
        while high - low > 1:
            middle = (low + high) // 2
            low, high = (low, middle) if holds(middle) else (middle, high)
        return high

    def store_after(self, folder, k):
        store = Path(folder) / f"probe-{k}.sqlite3"
        if not store.exists():
            self.run(store, f"after:{k}")
        return store

    def commits(self, folder):
        """The session's number of commits, found by halving (each probe is one short headless run)."""
        low, high = 0, 1
        while self.run(Path(folder) / f"count-{high}.sqlite3", f"after:{high}"):
            low, high = high, high * 2
        while high - low > 1:
            middle = (low + high) // 2
            if self.run(Path(folder) / f"count-{middle}.sqlite3", f"after:{middle}"):
                low = middle
            else:
                high = middle
        return low

    def first_commit_with(self, folder, keys, total):
        """The first commit after which the store holds one of `keys`; None when the session writes none."""
        def has(k):
            store = Path(folder) / f"find-{k}.sqlite3"
            if not store.exists():
                self.run(store, f"after:{k}")
            return any(key in gs.read_store(store) for key in keys)
        if not has(total):
            return None
        low, high = 0, total  # has(high), not has(low)
        while high - low > 1:
            middle = (low + high) // 2
            if has(middle):
                high = middle
            else:
                low = middle
        return high


def restart(game, store, label):
    code, output = gs.run_game(game, ["--headless", "--fast", "--frames", "2", "--prefs", str(store)],
                               env=gs.sanitizer_env())
    gs.check_no_crash(label, code, output)
    if code != 0 or gs.UNUSABLE_STORE in output:
        raise gs.Failure(f"{label}: the restart exited {code} or could not use the store\n{output[-2000:]}")
    return gs.read_store(store)


def try_point(session, islands, folder, when, k, finish_seconds):
    """One crash point; returns the store the crash left (None when the session ended before it)."""
    label = f"crash point {when}:{k}"
    store = Path(folder) / f"{when}-{k}.sqlite3"
    if not session.run(store, f"{when}:{k}"):
        return None
    crashed = gs.read_store(store)
    problems = gs.check_invariants(crashed, islands, None)
    started = restart(session.game, store, label)
    if gs.unlocked(crashed, "FinishGuide"):  # before that, a start wipes the profile on purpose
        problems += gs.check_start_kept(crashed, started, islands)
        problems += gs.check_invariants(started, islands, crashed)
    problems += gs.check_balances_at_start(started, islands)
    if problems:
        raise gs.Failure(f"{label}:\n  " + "\n  ".join(problems))
    gs.finish_game(session.game, store, islands, label, seconds=finish_seconds, seed=k)
    for companion in store.parent.glob(store.name + "*"):
        companion.unlink()
    return crashed


def check_neighbours(crashed, islands):
    """Stores of consecutive crash points: before k equals after k-1, and nothing goes back from one to the next."""
    problems = []
    for (when, k), store in sorted(crashed.items()):
        if when == "before" and ("after", k - 1) in crashed:
            before = crashed[("after", k - 1)]
            differ = sorted(key for key in (set(store) | set(before)) - CLOCK_DRAWN if store.get(key) != before.get(key))
            if differ:
                problems.append(f"ended before commit {k} the store differs from the one ended after {k - 1}: "
                                f"{differ}")
        if when == "after" and ("after", k - 1) in crashed:
            problems += [f"from after:{k - 1} to after:{k}: {p}"
                         for p in gs.check_invariants(store, islands, crashed[("after", k - 1)])]
    return problems


def spans(points):
    """Crash points as runs of consecutive k: "after:3-5, before:4-6"."""
    runs = []
    for when, k in sorted(points):
        if runs and runs[-1][0] == when and runs[-1][2] == k - 1:
            runs[-1][2] = k
        else:
            runs.append([when, k, k])
    return ", ".join(f"{w}:{a}" if a == b else f"{w}:{a}-{b}" for w, a, b in runs)


def season_state(store, islands):
    """"old" or "new" for a store of the season session, or what is wrong with it."""
    opened = gs.opened(store, islands)
    if gs.season(store) == 1:
        return "old" if opened == len(islands.unlock_keys()) else f"season 1 with only {opened} buildings open"
    if gs.season(store) != 2:
        return f"season {gs.season(store)}"
    later = [key for island in islands.stops if island > 1 for key, _ in islands.buildings(island)
             if gs.unlocked(store, key)]
    if later or int(store.get("LevelNum", 0)) != 1:
        return f"season 2 on island {store.get('LevelNum')} with {later} still open"
    return "new"


def try_season_points(game, islands, folder, jobs):
    """Every commit of the season session, before and after; failures as text."""
    folder = Path(folder) / "season"
    folder.mkdir()
    start = folder / "all-open.sqlite3"
    restart(game, start, "the all-open store")
    gs.every_island_open(start, islands)
    session = Session(game, 3, 1, start=start)
    total = session.commits(folder)

    def one(when, k):
        store = folder / f"{when}-{k}.sqlite3"
        if not session.run(store, f"{when}:{k}"):
            return None
        crashed = gs.read_store(store)
        state = season_state(crashed, islands)
        started = restart(game, store, f"season crash point {when}:{k}")
        problems = [] if state in ("old", "new") else [f"the crash left {state}"]
        problems += gs.check_invariants(crashed, islands, None)
        problems += gs.check_start_kept(crashed, started, islands)
        return crashed, [f"season crash point {when}:{k}: {p}" for p in problems]

    points = [(when, k) for k in range(1, total + 1) for when in ("before", "after")]
    crashed, failed = {}, []
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for point, result in zip(points, pool.map(lambda p: one(*p), points)):
            if result is not None:
                crashed[point], problems = result
                failed += problems
    states = collections.Counter(season_state(store, islands) for store in crashed.values())
    if states["new"] == 0 or states["old"] == 0:
        failed.append(f"the season session's crashes left {dict(states)}: the start was not crossed")
    return total, len(points), dict(states), failed + check_neighbours(crashed, islands)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--every", action="store_true", help="every commit of the session, before and after")
    parser.add_argument("--sample", type=int, default=6, help="crash points spread over the session, each way")
    parser.add_argument("--session-seconds", type=float, default=700, help="game time of the scripted session")
    parser.add_argument("--finish-seconds", type=float, default=14000, help="game time allowed to finish afterwards")
    parser.add_argument("--seed", type=int, default=1, help="autoplay seed of the session")
    parser.add_argument("--jobs", type=int, default=max(1, min(4, (os.cpu_count() or 2) // 2)))
    args = parser.parse_args()
    islands = gs.Islands(args.content)
    session = Session(args.game, args.session_seconds, args.seed)
    with tempfile.TemporaryDirectory(prefix="crowd-points-") as tmp:
        try:
            total = session.commits(tmp)
            if total < 2:
                raise gs.Failure(f"the session made {total} commits")
            if args.every:
                ks = range(1, total + 1)
            else:
                ks = sorted({1 + (total - 1) * i // max(1, args.sample - 1) for i in range(args.sample)})
            # The first upgrade's purchase is always among them: its price and its level are one commit.
            purchase = session.first_commit_holding(tmp, "Upgrade", total)
            if purchase:
                ks = sorted(set(ks) | {purchase})
                print(f"crash points: the first upgrade is bought in commit {purchase}", flush=True)
            # The first worker's hire is one commit of its price and its count: both sides of it are tried.
            hire = session.first_commit_with(tmp, islands.workers, total)
            if hire and not args.every:
                ks = sorted(set(ks) | {hire})
                print(f"crash points: the first worker is hired at commit {hire}", flush=True)
            points = [(when, k) for k in ks for when in ("before", "after")]
            if not args.every:  # the pairs that let a lost commit be compared with the one kept before it
                points += [("after", k - 1) for k in ks if k > 1 and k - 1 not in ks]
            print(f"crash points: the session makes {total} commits; trying {len(points)} points with "
                  f"{args.jobs} jobs", flush=True)
            crashed, failed, failed_points = {}, [], []
            with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
                futures = {pool.submit(try_point, session, islands, tmp, when, k, args.finish_seconds): (when, k)
                           for when, k in points}
                for future in concurrent.futures.as_completed(futures):
                    try:
                        store = future.result()
                    except gs.Failure as failure:
                        failed.append(str(failure))
                        failed_points.append(futures[future])
                        continue
                    if store is not None:
                        crashed[futures[future]] = store
            failed += check_neighbours(crashed, islands)
            season_total, season_points, season_states, season_failed = try_season_points(
                session.game, islands, tmp, args.jobs)
            failed += season_failed
            if failed:
                raise gs.Failure(f"{len(failed)} of {len(points)} checks failed (crash points "
                                 f"{spans(failed_points)}); the first:\n" + "\n".join(sorted(failed)[:3]))
        except gs.Failure as failure:
            print(f"crash points FAILED: {failure}", file=sys.stderr)
            return 1
    missed = [point for point in points if point not in crashed]
    print(f"crash points: {len(points)} crash points tried over the session's {total} commits ({len(crashed)} "
          f"reached{'; not reached, the session making fewer commits: ' + spans(missed) if missed else ''}), "
          f"nothing lost; every one restarted and finished the game; the season session's {season_points} crash "
          f"points over its {season_total} commits left {season_states}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

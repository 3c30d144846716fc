#!/usr/bin/env python3
"""Chaos play: the bot's careless mode (--autoplay --chaos) plays a fresh profile per seed and is restarted at
random moments, half of them by SIGKILL in the middle of play, half by a quit after a random stretch of game
time. After every restart the store must open healthy and keep its rules (compared with the store the previous
start left); the restart must keep every value save the spendable balances. Every seed must finish the whole game
(every building of every island in the content) within --budget seconds of game time in all, and no run may go --stall
seconds of game time without opening anything while buildings are still locked (restarts would hide a stall).
Reports seeds played and finished, restarts, game time per seed and the careless acts seen in the traces."""
import argparse
import collections
import concurrent.futures
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import game_store as gs

BEATS = 60  # frames between the trace's frame events: a second of game time


def played_time(trace):
    """Game seconds the segment's trace reached, the careless acts it shows, its longest stretch of game time
    without an unlock, and when it last saw a room eliminate, a table take cash, a hire and a travel."""
    seconds, slips, progress, longest, last = 0.0, collections.Counter(), 0.0, 0.0, {}
    if not trace.exists():
        return seconds, slips, longest, {}
    for line in trace.read_text(errors="replace").splitlines():
        try:
            event = json.loads(line)
        except json.JSONDecodeError:
            continue  # the line a kill cut short
        seconds = max(seconds, event.get("t", 0.0))
        longest = max(longest, seconds - progress)
        if event.get("ev") in ("elimination", "cash", "hire", "travel"):
            last[event["ev"]] = seconds
        if event.get("ev") == "unlock":
            progress = seconds
        elif event.get("ev") == "chaos":
            slips[event["slip"]] += 1
            if event["slip"] == "round_trip" and event["following"] > 0 and event["there"]:
                slips["round_trip_with_units"] += 1
        elif event.get("ev") == "travel":
            slips["travel"] += 1
    return seconds, slips, longest, last


def segment(game, store, trace, chaos_seed, rng):
    """One run of careless play, ended by a kill at a random moment or by a quit after random game time."""
    args = [game, "--headless", "--fast", "--autoplay", "--chaos", str(chaos_seed), "--seed", str(chaos_seed),
            "--prefs", str(store), "--trace", str(trace), "--trace-frames", str(BEATS)]
    if rng.random() < 0.5:
        proc = subprocess.Popen(args + ["--seconds", "1000000"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, env=gs.sanitizer_env())
        # Waits on game progress: the kill comes once the trace shows the chosen stretch of game time played.
        wanted = rng.uniform(20, 1500)
        deadline = time.monotonic() + 120
        while proc.poll() is None and played_time(trace)[0] < wanted and time.monotonic() < deadline:
            time.sleep(0.01)
        if proc.poll() is not None:
            raise gs.Failure(f"careless play ended by itself with status {proc.returncode}\n"
                             f"{proc.stderr.read().decode(errors='replace')[-2000:]}")
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        proc.stderr.close()
        return "killed"
    code, output = gs.run_game(game, args[1:] + ["--seconds", f"{rng.uniform(100, 3000):.3f}"], timeout=300,
                               env=gs.sanitizer_env())
    gs.check_no_crash("careless play", code, output)
    if code != 0:
        raise gs.Failure(f"careless play exited {code}\n{output[-2000:]}")
    return "quit"


def restart_check(game, store, islands, last, label):
    killed = gs.read_store(store)
    problems = gs.check_invariants(killed, islands, last)
    code, output = gs.run_game(game, ["--headless", "--fast", "--frames", "2", "--prefs", str(store)],
                               env=gs.sanitizer_env())
    gs.check_no_crash(label, code, output)
    if code != 0 or gs.UNUSABLE_STORE in output:
        raise gs.Failure(f"{label}: the restart exited {code} or could not use the store\n{output[-2000:]}")
    started = gs.read_store(store)
    if gs.unlocked(killed, "FinishGuide"):
        problems += gs.check_start_kept(killed, started, islands)
        problems += gs.check_invariants(started, islands, killed)
    problems += gs.check_balances_at_start(started, islands)
    if problems:
        raise gs.Failure(f"{label}:\n  " + "\n  ".join(problems))
    return started if gs.unlocked(started, "FinishGuide") else None


def play_seed(game, islands, folder, seed, budget, stall):
    """Plays one seed to the end of the game; returns (game seconds, restarts, careless acts)."""
    rng = random.Random(seed)
    store = Path(folder) / f"chaos-{seed}.sqlite3"
    spent, restarts, slips, last = 0.0, 0, collections.Counter(), None
    while gs.opened(gs.read_store(store), islands) < len(islands.unlock_keys()):
        if spent > budget:
            still = [key for key in islands.unlock_keys() if not gs.unlocked(gs.read_store(store), key)]
            raise gs.Failure(f"seed {seed}: not finished after {spent:.0f} s of game time ({restarts} restarts); "
                             f"still locked: {still}")
        trace = Path(folder) / f"chaos-{seed}-{restarts}.jsonl"
        how = segment(game, store, trace, seed * 1000 + restarts, rng)
        seconds, seen, longest, last_seen = played_time(trace)
        trace.unlink(missing_ok=True)
        if longest > stall and gs.opened(gs.read_store(store), islands) < len(islands.unlock_keys()):
            raise gs.Failure(f"seed {seed}, run {restarts + 1}: nothing opened for {longest:.0f} s of game time "
                             f"(the run played {seconds:.0f} s); progress stalled until a restart. Last seen: "
                             + ", ".join(f"{ev} at {t:.0f} s" for ev, t in sorted(last_seen.items())))
        spent += seconds
        slips += seen
        restarts += 1
        last = restart_check(game, store, islands, last, f"seed {seed}, restart {restarts} after a {how}")
    return spent, restarts, slips


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--seeds", type=int, default=3)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--budget", type=float, default=12000, help="game seconds a seed may take to finish")
    parser.add_argument("--stall", type=float, default=1200,
                        help="game seconds of one run without an unlock that count as a stall")
    parser.add_argument("--jobs", type=int, default=max(1, min(4, (os.cpu_count() or 2) // 2)))
    args = parser.parse_args()
    islands = gs.Islands(args.content)
    seeds = range(args.first_seed, args.first_seed + args.seeds)
    results, failed = {}, []
    with tempfile.TemporaryDirectory(prefix="crowd-chaos-") as tmp:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            futures = {pool.submit(play_seed, args.game, islands, tmp, seed, args.budget, args.stall): seed for seed in seeds}
            for future in concurrent.futures.as_completed(futures):
                try:
                    results[futures[future]] = future.result()
                except gs.Failure as failure:
                    failed.append((futures[future], str(failure)))
    if failed:
        print(f"chaos FAILED: {len(failed)} of {len(seeds)} seeds", file=sys.stderr)
        for seed, failure in sorted(failed)[:5]:
            print(f"  {failure}", file=sys.stderr)
        return 1
    times = sorted(spent for spent, _, _ in results.values())
    slips = sum((s for _, _, s in results.values()), collections.Counter())
    restarts = sum(r for _, r, _ in results.values())
    print(f"chaos: {len(results)} seeds played, all finished the game; {restarts} restarts; game time per seed "
          f"{times[0]:.0f} to {times[-1]:.0f} s (median {times[len(times) // 2]:.0f}, budget {args.budget:.0f}); "
          f"careless acts: {dict(sorted(slips.items()))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

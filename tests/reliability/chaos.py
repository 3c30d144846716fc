#!/usr/bin/env python3
"""Chaos play: the bot's careless mode (--autoplay --chaos) plays a fresh profile per seed and is restarted, by
SIGKILL in the middle of play or by a quit after a random stretch of game time, or by either aimed at a moment
(--chaos-stop): a VIP payment, a port tick, an open welcome-back pop-up, the travel card, the new-season offer.
Before some starts the
stored last-seen time is moved back, as after a long break, so the welcome-back pop-up shows. After every restart
the store must open healthy and keep its rules (compared with the store the previous start left); the restart must
keep every value save the spendable balances (money tables past 600 bundles included). Every seed must finish the
whole game (every building of every island in the content, or on to the next season, which the bot starts as soon
as every island is open) within --budget seconds of game time in all, and no run may go
--stall seconds of game time without opening anything while buildings are still locked (restarts would hide a
stall). Each run must also keep
  cash:    the bundles its VIPs paid (each elimination pays once per VIP of its room) equal the bundles collected
           plus what the tables' stored heights grew by (exact when the run ended at a known frame, a quit or an
           aimed stop; a blind kill may cut the one payment or collection of its frame),
  scene:   after each return to an island, no VIP effect on without a payment in its room in the second before,
           no glass pane still broken 3 s after the return that was broken at it, the stored island is the
           avatar's and as many workers walk the island as it has hired,
  welcome: a welcome-back offer showing when a run was stopped is offered again at the next start.
--known-faults names checks whose failures are counted and shown but do not fail the run (faults not mended yet).
Reports seeds played and finished, restarts, game time per seed, the careless acts seen in the traces and what
each check saw."""
import argparse
import collections
import concurrent.futures
import contextlib
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import game_store as gs

BEATS = 60  # frames between the trace's frame events: a second of game time
CHECKS = ("cash", "scene", "welcome", "table")
AIMED = 0.35  # of runs whose end is aimed at a moment
BREAK = 0.25  # of starts after a long break
# Frames after the moment a stop may land: within a payment's 1 s rise, a port tick, the card's 0.8 s, the bot's
# look at the new-season offer before it presses it.
STOP_FRAMES = {"payment": 59, "port": 10, "welcome": 30, "sailing": 47, "season": 60}
BLIND_KILL_SLACK = 3  # bundles a kill between a trace line and its commit may leave unaccounted


class Content:
    """What the checks need from the islands' content: VIPs per room, a room per table, the table keys. Trace
    events name a room by its kind and its slot, the layout's tables by its kind and its number on the island."""

    KINDS = {"Wooden": "WoodenGame", "Dalgona": "DalgonaRoom", "Bridge": "BridgeGame"}

    def __init__(self, content_dir):
        self.payers, self.table_room, self.table_keys = collections.Counter(), {}, []
        island = 1
        while (Path(content_dir) / "islands" / f"island{island}.json").exists():
            doc = json.loads((Path(content_dir) / "islands" / f"island{island}.json").read_text())
            traced = {f"{self.KINDS[r['kind']]}{r['idx']}": (self.KINDS[r["kind"]], r["slot"]) for r in doc["rooms"]}
            by_idx = {t["idx"]: t for t in doc["moneyTables"]}
            for table in doc["moneyTables"]:
                self.table_room[table["num"]] = traced[table["room"]]
                self.table_keys.append(f"MoneyTable{island}_{table['idx']}")
            for vip in doc["vips"]:
                self.payers[traced[by_idx[vip["table"]]["room"]]] += 1
            island += 1

    def stacked(self, store):
        return sum(int(store.get(key, 0) or 0) for key in self.table_keys)


class Verdict:
    """Failures per check; those of known faults are kept for the report but do not fail the seed."""

    def __init__(self, known):
        self.known, self.seen, self.counts = known, collections.defaultdict(list), collections.Counter()

    def fail(self, check, label, message):
        self.seen[check].append(f"{label}: {message}")
        if check not in self.known:
            raise gs.Failure(f"{label}: {check}: {message}")


def events(trace):
    if not trace.exists():
        return
    for line in trace.read_text(errors="replace").splitlines():
        try:
            yield json.loads(line)
        except json.JSONDecodeError:
            continue  # the line a kill cut short


def played_time(trace):
    """Game seconds the segment's trace reached, the careless acts it shows, its longest stretch of game time
    without an unlock (or a new season), and when it last saw a room eliminate, a table take cash, a hire and a travel."""
    seconds, slips, progress, longest, last = 0.0, collections.Counter(), 0.0, 0.0, {}
    for event in events(trace):
        seconds = max(seconds, event.get("t", 0.0))
        longest = max(longest, seconds - progress)
        if event.get("ev") in ("elimination", "cash", "hire", "travel"):
            last[event["ev"]] = seconds
        if event.get("ev") in ("unlock", "season"):
            progress = seconds
        elif event.get("ev") == "chaos":
            slips[event["slip"]] += 1
            if event["slip"] == "round_trip" and event["there"]:
                for carried in ("following", "people", "contestants", "workers_carrying"):
                    if event.get(carried, 0) > 0:
                        slips[f"round_trip_with_{carried}"] += 1
            elif event["slip"] == "stop":
                slips[f"stop_{event['how']}_at_{event['at']}"] += 1
            elif event["slip"] == "card":
                slips[f"card_{event['act']}"] += 1
        elif event.get("ev") == "travel":
            slips["travel"] += 1
    return seconds, slips, longest, last


def segment(game, store, trace, chaos_seed, rng, after_break, without, encore):
    """One run of careless play, ended by a kill at a random moment, by a quit after random game time, or by either
    aimed at a moment (a run whose moment never comes quits after its game time); the encore quits after `encore`
    seconds."""
    args = [game, "--headless", "--fast", "--autoplay", "--chaos", str(chaos_seed), "--seed", str(chaos_seed),
            "--prefs", str(store), "--trace", str(trace), "--trace-frames", str(BEATS)]
    if without:
        args += ["--chaos-without", without]
    if encore:
        code, output = gs.run_game(game, args[1:] + ["--seconds", str(encore)], timeout=300,
                                   env=gs.sanitizer_env())
        gs.check_no_crash("careless play", code, output)
        if code != 0:
            raise gs.Failure(f"careless play after the end exited {code}\n{output[-2000:]}")
        return "encore"
    if after_break or rng.random() < AIMED:
        moment = "welcome" if after_break and rng.random() < 0.6 else rng.choice(sorted(STOP_FRAMES))
        how = rng.choice(("kill", "quit"))
        aim = f"{moment}:{how}:{rng.randint(0, STOP_FRAMES[moment])}"
        code, output = gs.run_game(game, args[1:] + ["--chaos-stop", aim, "--seconds", f"{rng.uniform(300, 3000):.3f}"],
                                   timeout=300, env=gs.sanitizer_env())
        if code == -signal.SIGKILL:
            return "aimed kill"
        gs.check_no_crash("careless play", code, output)
        if code != 0:
            raise gs.Failure(f"careless play aimed at {aim} exited {code}\n{output[-2000:]}")
        return "aimed quit"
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


def check_cash(verdict, content, before, after, trace, how, label):
    """Bundles paid = bundles collected + what the tables' stored heights grew by, counted from the run's start or
    from a new season it started (which empties the tables)."""
    paid, collected, stacked_before = 0, 0, content.stacked(before)
    for event in events(trace):
        if event["ev"] == "elimination":
            paid += content.payers[(event["room"], event["idx"])]
        elif event["ev"] == "cash":
            collected += 1
        elif event["ev"] == "season":
            paid, collected, stacked_before = 0, 0, 0
    grown = content.stacked(after) - stacked_before
    verdict.counts["cash: bundles paid"] += paid
    verdict.counts["cash: bundles collected"] += collected
    missing = paid - collected - grown
    slack = BLIND_KILL_SLACK if how == "killed" else 0
    if missing < 0 or missing > slack:
        kind = "more bundles on the tables or collected than paid" if missing < 0 else "bundles lost"
        verdict.fail("cash", label, f"{kind}: {paid} paid, {collected} collected, the tables' stored heights grew "
                                    f"by {grown} ({-missing if missing < 0 else missing} unaccounted, ended by {how})")


def check_scene(verdict, content, trace, label):
    """What the island showed after each return."""
    eliminations = []
    for event in events(trace):
        if event["ev"] == "elimination":
            eliminations.append((event["t"], (event["room"], event["idx"])))
        if event["ev"] != "chaos" or event["slip"] != "returned":
            continue
        verdict.counts["scene: returns checked"] += 1
        if event["island"] != event["stored"]:
            verdict.fail("scene", label, f"at {event['t']} s the avatar stands on island {event['island']} but the "
                                         f"store says island {event['stored']}")
        if event.get("workers", 0) != event.get("hired", 0):
            verdict.fail("scene", label, f"at {event['t']} s island {event['island']} has {event['hired']} worker(s) "
                                         f"hired but {event['workers']} walking after the return")
        if event["stuck_panes"]:
            verdict.fail("scene", label, f"{event['stuck_panes']} glass pane(s) broken at the return were still "
                                         f"broken 3 s later (at {event['t']} s)")
        at = event["effects_at"]
        for table in sorted(set(event["effects"])):
            room = content.table_room[table]
            if not any(at - 1.05 <= t <= at and r == room for t, r in eliminations):
                verdict.fail("scene", label, f"at {at} s a VIP of {room[0]} {room[1]} shows its payment effects although "
                                             f"nobody died there in the second before")


def check_welcome(verdict, stopped_offer, trace, label):
    """An offer showing when the previous run was stopped must show again."""
    if stopped_offer is None:
        return
    verdict.counts["welcome: stops with the offer open"] += 1
    offers = [e for e in events(trace) if e["ev"] == "welcome_back"]
    if not offers and played_time(trace)[0] >= 5:
        verdict.fail("welcome", label, f"the run before was stopped ({stopped_offer}) while the welcome-back pop-up "
                                       f"showed; this start offers nothing, so the payout is lost")


def stop_with_offer(trace):
    for event in events(trace):
        if event["ev"] == "chaos" and event["slip"] == "stop" and event["popup"]:
            return f"{event['how']} at {event['at']}"
    return None


def long_break(store, rng):
    """Moves the stored last-seen time back, as if the player had been away."""
    with sqlite3.connect(store) as db:
        row = db.execute("SELECT value FROM prefs WHERE key = 'WelcomeLastSeen'").fetchone()
        if not row:
            return False
        db.execute("UPDATE prefs SET value = ? WHERE key = 'WelcomeLastSeen'",
                   (str(int(row[0]) - int(rng.uniform(600, 3 * 3600))),))
    return True


def key_tables(store):
    return [key for key in store if key.startswith("MoneyTable")]


def restart_check(game, store, islands, last, label, verdict):
    killed = gs.read_store(store)
    problems = gs.check_invariants(killed, islands, last)
    code, output = gs.run_game(game, ["--headless", "--fast", "--frames", "2", "--prefs", str(store)],
                               env=gs.sanitizer_env())
    gs.check_no_crash(label, code, output)
    if code != 0 or gs.UNUSABLE_STORE in output:
        raise gs.Failure(f"{label}: the restart exited {code} or could not use the store\n{output[-2000:]}")
    started = gs.read_store(store)
    if gs.unlocked(killed, "FinishGuide"):
        kept = gs.check_start_kept(killed, started, islands)
        for problem in [p for p in kept if p.startswith("after the start MoneyTable")]:
            verdict.fail("table", label, problem)
        problems += [p for p in kept if not p.startswith("after the start MoneyTable")]
        problems += gs.check_invariants(started, islands, killed)
    heights = [int(killed.get(key, 0) or 0) for key in key_tables(killed)]
    verdict.counts["table: restarts with a table past 600"] += max(heights, default=0) > 600
    problems += gs.check_balances_at_start(started, islands)
    if problems:
        raise gs.Failure(f"{label}:\n  " + "\n  ".join(problems))
    return started if gs.unlocked(started, "FinishGuide") else None


def play_seed(game, islands, content, folder, seed, budget, stall, known, keep, without, encore_seconds, verdicts):
    """Plays one seed to the end of the game; returns (game seconds, restarts, careless acts). Its verdict goes to
    verdicts[seed], also when the seed fails."""
    rng = random.Random(seed)
    store = Path(folder) / f"chaos-{seed}.sqlite3"
    spent, restarts, slips, last = 0.0, 0, collections.Counter(), None
    verdict, stopped_offer = Verdict(known), None
    verdicts[seed] = verdict
    encore = 0
    while not encore:
        # Once the game is finished, one more run plays on with nothing left to buy, so the forgotten
        # tables grow past 600 bundles before the last restart.
        if gs.finished(gs.read_store(store), islands):
            if not encore_seconds:
                break
            encore = encore_seconds
        if spent > budget and not encore:
            still = [key for key in islands.unlock_keys() if not gs.unlocked(gs.read_store(store), key)]
            raise gs.Failure(f"seed {seed}: not finished after {spent:.0f} s of game time ({restarts} restarts); "
                             f"still locked: {still}")
        trace = Path(folder) / f"chaos-{seed}-{restarts}.jsonl"
        after_break = not encore and last is not None and rng.random() < BREAK and long_break(store, rng)
        slips["long_break"] += after_break
        before = gs.read_store(store)
        how = segment(game, store, trace, seed * 1000 + restarts, rng, after_break, without, encore)
        seconds, seen, longest, last_seen = played_time(trace)
        label = f"seed {seed}, run {restarts + 1} ({how})"
        check_cash(verdict, content, before, gs.read_store(store), trace, how, label)
        check_scene(verdict, content, trace, label)
        check_welcome(verdict, stopped_offer, trace, label)
        stopped_offer = stop_with_offer(trace)
        if not keep:
            trace.unlink(missing_ok=True)
        if longest > stall and not gs.finished(gs.read_store(store), islands):
            raise gs.Failure(f"seed {seed}, run {restarts + 1}: nothing opened for {longest:.0f} s of game time "
                             f"(the run played {seconds:.0f} s); progress stalled until a restart. Last seen: "
                             + ", ".join(f"{ev} at {t:.0f} s" for ev, t in sorted(last_seen.items())))
        spent += 0 if encore else seconds
        slips += seen
        restarts += 1
        last = restart_check(game, store, islands, last, f"seed {seed}, restart {restarts} after a {how}", verdict)
    return spent, restarts, slips


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--seeds", type=int, default=3)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--budget", type=float, default=45000, help="game seconds a seed may take to finish")
    parser.add_argument("--stall", type=float, default=2400,
                        help="game seconds of one run without an unlock that count as a stall")
    parser.add_argument("--jobs", type=int, default=max(1, min(4, (os.cpu_count() or 2) // 2)))
    parser.add_argument("--known-faults", default="", metavar="CHECKS",
                        help=f"comma-separated checks ({', '.join(CHECKS)}) whose failures are shown, not failed")
    parser.add_argument("--without", default="", metavar="ACTS",
                        help="careless acts the bot leaves out (its --chaos-without), e.g. card_reset")
    parser.add_argument("--encore", type=float, default=12000,
                        help="game seconds played on after the end, so forgotten tables pass 600 bundles (0: none)")
    parser.add_argument("--keep-traces", action="store_true", help="keep each run's trace and print its folder")
    args = parser.parse_args()
    known = {name for name in args.known_faults.split(",") if name}
    if known - set(CHECKS):
        parser.error(f"unknown checks {sorted(known - set(CHECKS))}; expected some of {', '.join(CHECKS)}")
    islands, content = gs.Islands(args.content), Content(args.content)
    seeds = range(args.first_seed, args.first_seed + args.seeds)
    results, failed, verdicts = {}, [], {}
    with contextlib.ExitStack() as scope:
        tmp = tempfile.mkdtemp(prefix="crowd-chaos-")
        if args.keep_traces:
            print(f"chaos: traces in {tmp}")
        else:
            scope.callback(shutil.rmtree, tmp, ignore_errors=True)
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            futures = {pool.submit(play_seed, args.game, islands, content, tmp, seed, args.budget, args.stall, known,
                                   args.keep_traces, args.without, args.encore, verdicts): seed
                       for seed in seeds}
            for future in concurrent.futures.as_completed(futures):
                try:
                    results[futures[future]] = future.result()
                except gs.Failure as failure:
                    failed.append((futures[future], str(failure)))
    counts = sum((v.counts for v in verdicts.values()), collections.Counter())
    for check in sorted(known):
        seen = [(seed, line) for seed, v in sorted(verdicts.items()) for line in v.seen[check]]
        hit = sorted({seed for seed, _ in seen})
        print(f"  known fault, not failed: {check}: {len(seen)} failures in {len(hit)} seeds {hit}")
        for _, line in seen[:5]:
            print(f"    {line}")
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
          f"careless acts: {dict(sorted(slips.items()))}; checks saw: {dict(sorted(counts.items()))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Feeds the game bad input of every kind it reads: damaged stores, malformed content, remote documents and
settings, bad flags. Each must give its clear message and either go on or exit 2 (1 where the game cannot start
without the file), never crash, and never lose a valid store."""
import argparse
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import game_store as gs

RUN = ["--headless", "--fast", "--frames", "30"]
REMOTE_TRIES = 20
ENDLESS = "/dev/zero"
DEEP = "[" * 100000 + "]" * 100000
TOO_LARGE = "larger than the limit"


class Case:
    def __init__(self, name, args, codes, message):
        self.name, self.args, self.codes, self.message = name, args, codes, message


def write(path, data):
    Path(path).write_bytes(data if isinstance(data, bytes) else data.encode())
    return str(path)


class Workspace:
    """A temp folder with a valid store holding known progress and a copy of the content."""

    def __init__(self, root, game, content, rng):
        self.root, self.game, self.rng = Path(root), game, rng
        self.content = self.root / "content"
        shutil.copytree(content, self.content)
        self.store = self.root / "prefs.sqlite3"
        code, output = gs.run_game(game, [*RUN, "--prefs", str(self.store)], env=gs.sanitizer_env())
        gs.check_no_crash("making a valid store", code, output)
        with sqlite3.connect(self.store) as db:
            db.executemany("UPDATE prefs SET value = ? WHERE key = ?",
                           [(777, "Coins1"), (777, "Coins1_1"), (1, "UnLockBustop1"), (2, "RecruiterIdx1"),
                            (1, "UnlockIsland1count"), (1, "FinishGuide")])
        # One good start first, so the store holds what every start leaves; each case must then keep all of it.
        code, output = gs.run_game(game, [*RUN, "--prefs", str(self.store)], env=gs.sanitizer_env())
        gs.check_no_crash("starting on the valid store", code, output)
        self.kept = gs.read_store(self.store)
        if self.kept.get("Coins1") != 777 or self.kept.get("UnLockBustop1") != 1:
            raise gs.Failure(f"the valid store did not keep its progress: {self.kept}")

    def file(self, name, data):
        return write(self.root / name, data)

    def broken_content(self, relative, data):
        """A fresh content copy with one file replaced (None deletes it)."""
        folder = self.root / f"content-{self.rng.randrange(1 << 30)}"
        shutil.copytree(self.content, folder)
        target = folder / relative
        if data is None:
            target.unlink()
        else:
            write(target, data)
        return str(folder)

    def store_bytes(self):
        return b"".join(p.read_bytes() for p in sorted(self.root.glob(self.store.name + "*")))

    def lost(self, path):
        """The valid store's values that the store at path no longer holds, as {key: (kept, now)}."""
        entries = gs.read_store(path)
        return {k: (v, entries.get(k)) for k, v in self.kept.items() if entries.get(k) != v}

    def progress_lost(self, path):
        """For a store a session played on: the unlock flags and the finished tutorial that went back."""
        entries = gs.read_store(path)
        return [k for k, v in self.kept.items()
                if k.startswith(("UnLockBustop", "UnLockDorm", "UnLockWooden", "UnLockDalgona", "UnLockBridge",
                                 "FinishGuide")) and gs.unlocked(self.kept, k) and not gs.unlocked(entries, k)]

    def check_store_kept(self, label, untouched):
        """Every value of the valid store is still there; untouched: not even its bytes may have changed."""
        lost = self.lost(self.store)
        if lost:
            raise gs.Failure(f"{label}: the valid store lost values (kept, now): {lost}")
        if untouched is not None and self.store_bytes() != untouched:
            raise gs.Failure(f"{label}: the game refused to start but the store file changed")


def store_cases(ws):
    """Each replaces the store file; the game must move it aside, say so and start fresh."""
    garbage = bytes(ws.rng.randrange(256) for _ in range(8192))
    valid = ws.store.read_bytes()
    header_only = b"SQLite format 3\x00" + garbage[:2000]
    return [
        ("garbage store", garbage, gs.UNUSABLE_STORE),
        ("truncated store", valid[: len(valid) // 3], gs.UNUSABLE_STORE),
        ("store header then garbage", header_only, gs.UNUSABLE_STORE),
        ("empty store file", b"", None),
    ]


def run_store_case(ws, name, data, message):
    path = ws.root / f"{name.replace(' ', '-')}.sqlite3"
    write(path, data)
    code, output = gs.run_game(ws.game, [*RUN, "--prefs", str(path)], env=gs.sanitizer_env())
    gs.check_no_crash(name, code, output)
    if code != 0:
        raise gs.Failure(f"{name}: exited {code}, expected the game to go on\n{output[-2000:]}")
    if message and message not in output:
        raise gs.Failure(f"{name}: no message '{message}'\n{output[-2000:]}")
    kept = list(ws.root.glob(path.name + ".corrupt-*"))
    if data and not any(k.read_bytes() == data for k in kept if k.is_file()):
        raise gs.Failure(f"{name}: the unreadable file was not kept as it was")
    gs.read_store(path)  # the fresh store the game started must itself be healthy


def newer_version_store(ws):
    path = ws.root / "newer.sqlite3"
    shutil.copy(ws.store, path)
    with sqlite3.connect(path) as db:
        db.execute("PRAGMA user_version = 99")
        db.execute("INSERT INTO prefs(key, kind, value) VALUES('FeatureFromTheFuture', 1, 'kept')")
    code, output = gs.run_game(ws.game, [*RUN, "--prefs", str(path)], env=gs.sanitizer_env())
    gs.check_no_crash("newer store", code, output)
    future = gs.read_store(path).get("FeatureFromTheFuture")
    if code != 0 or future != "kept" or ws.lost(path):
        raise gs.Failure(f"newer store: exit {code}, unknown entry {future!r}, lost (kept, now) "
                         f"{ws.lost(path)}\n{output[-2000:]}")
    if "newer version" not in output:
        raise gs.Failure(f"newer store: no message about the newer version\n{output[-2000:]}")


def locked_store(ws):
    """Another program holds the store's write lock: the game plays on in memory and leaves the file alone."""
    path = ws.root / "locked.sqlite3"
    shutil.copy(ws.store, path)
    before = path.read_bytes()
    holder = sqlite3.connect(path, isolation_level=None)
    try:
        holder.execute("BEGIN EXCLUSIVE")
        code, output = gs.run_game(ws.game, [*RUN, "--prefs", str(path)], env=gs.sanitizer_env())
    finally:
        holder.close()
    gs.check_no_crash("locked store", code, output)
    if code != 0 or "locked" not in output:
        raise gs.Failure(f"locked store: exit {code}, expected to go on and say the store is locked\n"
                         f"{output[-2000:]}")
    if path.read_bytes() != before or ws.lost(path):
        raise gs.Failure(f"locked store: the file changed, lost (kept, now) {ws.lost(path)}")


def lock_held(store):
    """True while some process holds the store's session lock. Read from /proc/locks: probing with flock itself
    would, for an instant, hold the lock the game is about to take."""
    try:
        inode = os.stat(str(store) + ".lock").st_ino
    except FileNotFoundError:
        return False
    with open("/proc/locks") as locks:
        return any(" FLOCK " in line and line.split()[5].endswith(f":{inode}") for line in locks)


def start_game(ws, store, extra, env=None):
    # The output goes to a file: a pipe nobody reads while the checks wait would fill and stall the game.
    log = tempfile.TemporaryFile(mode="w+", errors="replace")
    proc = subprocess.Popen([ws.game, "--headless", "--fast", "--prefs", str(store), *extra], stdout=log,
                            stderr=subprocess.STDOUT, text=True, errors="replace", env=env or gs.sanitizer_env())
    proc.log = log
    deadline = time.monotonic() + 60
    while not lock_held(store):
        if proc.poll() is not None or time.monotonic() > deadline:
            proc.kill()
            proc.wait()
            raise gs.Failure(f"the game did not take the store's lock: {output_of(proc)[-2000:]}")
        time.sleep(0.01)
    return proc


def output_of(proc):
    proc.log.seek(0)
    return proc.log.read()


def finish(proc, label, timeout=60):
    try:
        proc.wait(timeout=timeout)
        output = output_of(proc)
    except subprocess.TimeoutExpired as hung:
        proc.kill()
        raise gs.Failure(f"{label}: still running {timeout} s after it was asked to quit") from hung
    gs.check_no_crash(label, proc.returncode, output)
    return proc.returncode, output


def two_copies(ws):
    """A second copy on a store in use refuses to start (exit 1), says why and writes nothing, not even its trace."""
    path = ws.root / "shared.sqlite3"
    shutil.copy(ws.store, path)
    first = start_game(ws, path, ["--autoplay", "--seconds", "100000"])
    try:
        trace = ws.root / "second-trace.jsonl"
        code, output = gs.run_game(ws.game, [*RUN, "--prefs", str(path), "--trace", str(trace)],
                                   env=gs.sanitizer_env())
        gs.check_no_crash("second copy", code, output)
        if code != 1 or "in use by another copy" not in output or str(path) not in output:
            raise gs.Failure(f"second copy: exit {code}, expected 1 naming the store in use\n{output[-2000:]}")
        if trace.exists():
            raise gs.Failure("second copy: it wrote its trace although it did not start")
    finally:
        first.send_signal(signal.SIGTERM)
        code, output = finish(first, "first copy")
    if code != 0 or ws.progress_lost(path):
        raise gs.Failure(f"first copy: exit {code}, went back: {ws.progress_lost(path)}\n{output[-2000:]}")
    print("bad input: two copies: the second exited 1 naming the store in use and wrote nothing; "
          "the first quit on SIGTERM with its unlocks kept")


def quit_while_loading(ws):
    """SIGTERM or SIGINT as soon as the store is locked (it is being opened and loaded): a prompt, clean exit."""
    for sig in (signal.SIGTERM, signal.SIGINT):
        path = ws.root / f"quit-{sig.name}.sqlite3"
        shutil.copy(ws.store, path)
        proc = start_game(ws, path, ["--autoplay", "--seconds", "100000"])
        proc.send_signal(sig)
        code, output = finish(proc, f"{sig.name} while loading", timeout=20)
        if code != 0 or ws.progress_lost(path):
            raise gs.Failure(f"{sig.name} while loading: exit {code}, went back: {ws.progress_lost(path)}\n"
                             f"{output[-2000:]}")


def trace_events(path, name):
    if not path.exists():
        return []
    events = []
    for line in path.read_text(errors="replace").splitlines():
        try:
            event = json.loads(line)
        except ValueError:
            continue  # the line being written
        if event.get("ev") == name:
            events.append(event)
    return events


def disk_full(ws):
    """Writes fail as on a full disk (the store's test switch) until space returns mid-run: the notice shows, play
    goes on, one log line for the streak, and everything is saved once writes work again."""
    path = ws.root / "full.sqlite3"
    shutil.copy(ws.store, path)
    switch = ws.root / "disk-is-full"
    switch.write_text("full")
    before = path.read_bytes()
    trace = ws.root / "full-trace.jsonl"
    env = dict(gs.sanitizer_env() or os.environ, CROWD_ISLES_FULL_DISK=str(switch))
    # Long enough that the run outlasts the checks however fast the machine plays; the end sends SIGTERM.
    proc = start_game(ws, path, ["--autoplay", "--seconds", "10000000", "--seed", "3", "--trace", str(trace)], env)
    deadline = time.monotonic() + 120

    def wait_for(done):
        while not done() and proc.poll() is None and time.monotonic() < deadline:
            time.sleep(0.02)
        return done()

    try:
        if not wait_for(lambda: trace_events(trace, "unsaved_notice")):
            raise gs.Failure("disk full: no on-screen notice while writes failed")
        hires = len(trace_events(trace, "hire"))
        if not wait_for(lambda: len(trace_events(trace, "hire")) > hires):
            raise gs.Failure("disk full: play stopped while nothing could be saved")
        if path.read_bytes() != before:
            raise gs.Failure("disk full: the store file changed while every write failed")
        hired_while_full = len(trace_events(trace, "hire")) - hires
        switch.unlink()
        if not wait_for(lambda: len(trace_events(trace, "unsaved_notice")) > 1):
            raise gs.Failure("disk full: the notice stayed after space returned")
        entries = gs.read_store(path)  # saved while the game still runs, not only at its end
    finally:
        proc.send_signal(signal.SIGTERM)
        code, output = finish(proc, "disk full", timeout=60)
    notices = [e.get("shown") for e in trace_events(trace, "unsaved_notice")]
    failures = [line for line in output.splitlines() if "prefs:" in line and "failed" in line]
    if code != 0 or notices != [True, False] or len(failures) != 1 or "takes writes again" not in output:
        raise gs.Failure(f"disk full: exit {code}, notices {notices}, {len(failures)} failure lines (one expected)"
                         f"\n{output[-2000:]}")
    # The whole state, not only the writes after space returned: what play changed while the disk was full is in.
    played = [k for k in entries if k.startswith(("RecruiterIdx", "GuradIdx", "UnLock", "Coins", "PlayCount"))
              and entries[k] != ws.kept.get(k)]
    if not played or ws.progress_lost(path):
        raise gs.Failure(f"disk full: the progress made while the disk was full was not saved "
                         f"(changed: {played}, went back: {ws.progress_lost(path)})")
    saved = re.search(r"the (\d+) changes kept in memory are saved", output)
    print(f"bad input: disk full: notice shown then hidden, {hired_while_full} hires while full, "
          f"{saved.group(1) if saved else '?'} changes saved together once writes worked, one failure line")


def stored_bound(ws):
    """A stored money-table height of a million (or INT_MAX) is the player's money: it is kept as it is, only the
    bundles drawn are bounded, so the start stays quick; every other value is kept too."""
    for height in (1000000, 2147483647):
        path = ws.root / f"tall-{height}.sqlite3"
        shutil.copy(ws.store, path)
        with sqlite3.connect(path) as db:
            db.execute("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('MoneyTable1_1', 1, ?)", (height,))
        code, output = gs.run_game(ws.game, [*RUN, "--prefs", str(path)], timeout=60, env=gs.sanitizer_env())
        gs.check_no_crash(f"money table {height}", code, output)
        lost = {k: v for k, v in ws.lost(path).items() if k != "MoneyTable1_1"}
        if code != 0 or lost or gs.read_store(path)["MoneyTable1_1"] != height:
            raise gs.Failure(f"money table {height}: exit {code}, lost (kept, now) {lost}\n{output[-2000:]}")


def hostile_cases(ws):
    island = json.loads((ws.content / "islands" / "island2.json").read_text())
    for room in island["rooms"]:
        room.update({k: 1000000 for k in ("spots", "columns", "rows", "glassRows") if k in room})
    version = subprocess.run([ws.game, "--version"], capture_output=True, text=True).stdout.split()[-1]
    header = {"recording": "crowd-isles input", "version": version, "seed": 1, "frameTime": 1 / 60}
    forever = ws.file("forever.jsonl", json.dumps(header) + '\n{"end": 4611686018427387904}\n')
    return [
        Case("room spots a million", ["--content", ws.broken_content("islands/island2.json", json.dumps(island))],
             {0}, "spots"),
        Case("island layout nested 100000 deep", ["--content", ws.broken_content("islands/island1.json", DEEP)], {1},
             "nesting deeper"),
        Case("remote document nested 100000 deep", ["--remote-config", ws.file("deep-remote.json", DEEP)], {0},
             "nesting deeper"),
        Case("settings nested 100000 deep", ["--settings", ws.file("deep-settings.json", DEEP)], {0},
             "nesting deeper"),
        Case("remote document /dev/zero", ["--remote-config", ENDLESS], {0}, TOO_LARGE),
        Case("settings /dev/zero", ["--settings", ENDLESS], {0}, TOO_LARGE),
        Case("recording /dev/zero", ["--replay", ENDLESS], {2}, TOO_LARGE),
        Case("script /dev/zero", ["--script", ENDLESS], {2}, TOO_LARGE),
        Case("recording end frame 2^62", ["--replay", forever], {2}, "past 24 hours"),
        Case("script walk nan nan", ["--script", ws.file("nan.txt", "walk nan nan\n")], {2}, "line 1"),
        Case("script walk 1e308 -1e308", ["--script", ws.file("huge.txt", "walk 1e308 -1e308\n")], {2}, "line 1"),
    ]


def content_cases(ws):
    island = json.loads((ws.content / "islands" / "island1.json").read_text())
    wrong_type = json.loads(json.dumps(island))
    wrong_type["busStops"][0]["NumNeed"] = "two"
    stops_not_list = dict(island, busStops={"idx": 1})
    bad_table = '{"LevelDatas": [{"LevelID": "one"}]}'
    layout = "islands/island1.json"
    upgrades = json.loads((ws.content / "upgrades.json").read_text())
    free_level = json.loads(json.dumps(upgrades))
    free_level["upgrades"][0]["prices"][0] = 0
    return [
        Case("island layout not JSON", ["--content", ws.broken_content(layout, "{ not json")], {1},
             "island1.json"),
        Case("island layout cut short", ["--content", ws.broken_content(layout, json.dumps(island)[:500])], {1},
             "island1.json"),
        Case("island layout missing", ["--content", ws.broken_content(layout, None)], {1}, "island1.json"),
        Case("island layout is a list", ["--content", ws.broken_content(layout, "[1, 2, 3]")], {1},
             "island1.json"),
        Case("NumNeed not a number", ["--content", ws.broken_content(layout, json.dumps(wrong_type))], {1},
             "NumNeed"),
        Case("stops not a list", ["--content", ws.broken_content(layout, json.dumps(stops_not_list))], {1},
             "busStops"),
        Case("level table malformed",
             ["--content", ws.broken_content("Table/LevelTable_LevelDatas_a.json", bad_table)], {1},
             "LevelTable"),
        Case("upgrades not JSON", ["--content", ws.broken_content("upgrades.json", "{ not json")], {1},
             "upgrades.json"),
        Case("upgrade price of 0", ["--content", ws.broken_content("upgrades.json", json.dumps(free_level))], {1},
             "/upgrades/0/prices/0"),
        Case("upgrades missing", ["--content", ws.broken_content("upgrades.json", None)], {1}, "upgrades.json"),
        Case("interface theme not JSON", ["--content", ws.broken_content("ui/theme.json", "{ not json")], {0},
             "interface theme"),
        Case("season rules not JSON", ["--content", ws.broken_content("season.json", "{ not json")], {1},
             "season.json"),
        Case("season price raise out of range",
             ["--content", ws.broken_content("season.json", '{"priceRaisePercent": -5, "bonusPercent": 10}')], {1},
             "priceRaisePercent"),
        Case("season rules missing", ["--content", ws.broken_content("season.json", None)], {1}, "season.json"),
        Case("content folder missing", ["--content", str(ws.root / "nowhere")], {2}, "--content"),
    ]


def document_cases(ws):
    garbage = ws.file("garbage.bin", bytes(ws.rng.randrange(256) for _ in range(512)))
    cases = []
    for flag, what in (("--remote-config", "remote configuration"), ("--settings", "settings")):
        for label, data in (("not JSON", "{\"a\": "), ("a list", "[1, 2]"), ("binary", None),
                            ("wrong member types", '{"adAppId": 5, "bannerUnits": "x", "ads_order": {"a": []}}'),
                            ("deeply nested", "[" * 5000 + "]" * 5000)):
            path = garbage if data is None else ws.file(f"{flag[2:]}-{label.replace(' ', '-')}.json", data)
            # A remote document's members all become strings, so odd member types are the readers' business.
            named = None if (flag, label) == ("--remote-config", "wrong member types") else path
            cases.append(Case(f"{what} {label}", [flag, path], {0}, named))
        cases.append(Case(f"{what} missing", [flag, str(ws.root / "absent.json")], {0}, "absent.json"))
    return cases


def flag_cases():
    return [Case(f"flag {' '.join(args)}", args, {2}, args[0].split("=")[0]) for args in (
        ["--frames", "-1"], ["--frames", "many"], ["--seconds", "0"], ["--seconds", "1e999x"],
        ["--frame-time", "0"], ["--window", "10x10"], ["--window", "wide"], ["--seed", "seven"],
        ["--no-such-flag"], ["--at", "3"], ["--record", "a", "--replay", "b"], ["--prefs"], ["--chaos", "3"],
        ["--chaos", "many", "--autoplay"], ["--trace-frames", "0"], ["--trace-frames", "often"])]


def run_case(ws, case):
    before = ws.store_bytes()
    # A remote document is read on a worker thread and reported when the main thread takes its outcome, which on a
    # busy machine may come after a short run has ended: such a case is played again until the report shows.
    tries = REMOTE_TRIES if "--remote-config" in case.args and case.message else 1
    for _ in range(tries):
        code, output = gs.run_game(ws.game, [*RUN, "--prefs", str(ws.store), *case.args], env=gs.sanitizer_env())
        gs.check_no_crash(case.name, code, output)
        if not case.message or case.message in output or code not in case.codes:
            break
    if code not in case.codes:
        raise gs.Failure(f"{case.name}: exited {code}, expected {sorted(case.codes)}\n{output[-2000:]}")
    if case.message and case.message not in output:
        raise gs.Failure(f"{case.name}: the message does not name '{case.message}'\n{output[-2000:]}")
    ws.check_store_kept(case.name, before if code == 2 else None)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    failures, tried = [], 0
    with tempfile.TemporaryDirectory(prefix="crowd-bad-input-") as tmp:
        ws = Workspace(tmp, args.game, args.content, random.Random(args.seed))
        checks = [(name, lambda n=name, d=data, m=msg: run_store_case(ws, n, d, m))
                  for name, data, msg in store_cases(ws)]
        checks += [("newer store", lambda: newer_version_store(ws)), ("locked store", lambda: locked_store(ws))]
        checks += [("two copies on one store", lambda: two_copies(ws)),
                   ("quit while loading", lambda: quit_while_loading(ws)), ("disk full", lambda: disk_full(ws)),
                   ("stored height out of bounds", lambda: stored_bound(ws))]
        checks += [(c.name, lambda c=c: run_case(ws, c))
                   for c in content_cases(ws) + document_cases(ws) + hostile_cases(ws) + flag_cases()]
        for name, check in checks:
            tried += 1
            try:
                check()
            except (gs.Failure, OSError) as failure:
                failures.append(f"{name}: {failure}")
    for failure in failures:
        print(f"bad input FAILED: {failure}", file=sys.stderr)
    print(f"bad input: {tried - len(failures)} of {tried} inputs handled")
    return 1 if failures else 0


if __name__ == "__main__":
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    sys.exit(main())

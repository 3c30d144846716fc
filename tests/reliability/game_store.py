"""Running the game binary and reading its preference store from outside, as a player's device would find it."""
import json
import os
import re
import shutil
import signal
import sqlite3
import subprocess
import tempfile
from pathlib import Path

CRASH_CODES = {-signal.SIGSEGV, -signal.SIGABRT, -signal.SIGBUS, -signal.SIGFPE, -signal.SIGILL, 134, 136, 139}
UNUSABLE_STORE = "cannot be used as a store"
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer")


class Failure(Exception):
    pass


def run_game(game, args, timeout=120, env=None):
    """Runs the game to its end; returns (exit status, stderr + stdout). A run past the timeout is a failure."""
    try:
        proc = subprocess.run([game, *args], capture_output=True, text=True, errors="replace", timeout=timeout,
                              env=env)
    except subprocess.TimeoutExpired as hung:
        raise Failure(f"{' '.join(args)}: still running after {timeout} s") from hung
    return proc.returncode, proc.stderr + proc.stdout


def check_no_crash(label, code, output):
    if code in CRASH_CODES:
        raise Failure(f"{label}: crashed with status {code}\n{output[-3000:]}")
    for mark in SANITIZER_MARKS:
        if mark in output:
            raise Failure(f"{label}: sanitizer report\n{output[-3000:]}")


def read_store(path):
    """All entries of a store file as {key: value}; raises Failure when sqlite cannot open it as a healthy store.
    A missing or empty file is a store nothing was committed to yet."""
    if not Path(path).exists():
        return {}
    try:
        return _read_store(path, "ro")
    except sqlite3.OperationalError as e:
        if "readonly" not in str(e):
            raise Failure(f"{path}: cannot be read: {e}") from e
    # A kill can leave a write-ahead log whose index only a writer may rebuild; read a copy, as the game would
    # recover it, and leave the files themselves as the kill left them.
    with tempfile.TemporaryDirectory(prefix="crowd-read-") as tmp:
        copy = Path(tmp) / Path(path).name
        for suffix in ("", "-wal", "-shm"):
            if Path(str(path) + suffix).exists():
                shutil.copyfile(str(path) + suffix, str(copy) + suffix)
        try:
            return _read_store(copy, "rw")
        except sqlite3.Error as e:
            raise Failure(f"{path}: cannot be read: {e}") from e


def _read_store(path, mode):
    try:
        db = sqlite3.connect(f"file:{path}?mode={mode}", uri=True, timeout=5)
        try:
            verdict = db.execute("PRAGMA quick_check").fetchone()[0]
            if verdict != "ok":
                raise Failure(f"{path}: quick_check says {verdict}")
            if db.execute("SELECT count(*) FROM sqlite_master").fetchone()[0] == 0:
                return {}
            return dict(db.execute("SELECT key, value FROM prefs"))
        finally:
            db.close()
    except sqlite3.OperationalError:
        raise
    except sqlite3.Error as e:
        raise Failure(f"{path}: cannot be read: {e}") from e


UPGRADE_KEY = re.compile(r"Upgrade([A-Za-z]+)(\d+)")  # an upgrade's level on an island: "UpgradeWalkSpeed2"


class Islands:
    """What the content says each island holds: its buildings' unlock keys and their NumNeed, the islands whose
    progress counters they raise, and each island's start cash."""

    def __init__(self, content_dir):
        self.stops, self.guard_places, self.port_parts, self.counted, self.start_cash = {}, {}, [], {}, {}
        # Workers each island sells, by their count key: how many its price list holds.
        self.workers = {}
        workers = Path(content_dir) / "workers.json"
        if workers.exists():
            for entry in json.loads(workers.read_text())["islands"]:
                for key, prices in (("Leaders", "leaderPrices"), ("Collectors", "collectorPrices")):
                    self.workers[f"{key}{entry['island']}"] = len(entry.get(prices, []))
        island = 1
        while (Path(content_dir) / "islands" / f"island{island}.json").exists():
            doc = json.loads((Path(content_dir) / "islands" / f"island{island}.json").read_text())
            self.stops[island] = [(self.key("Bustop", island, s["idx"]), s["NumNeed"]) for s in doc["busStops"]]
            dorms = [(self.key("Dorm", island, d["idx"]), d["NumNeed"]) for d in doc["dorms"]]
            rooms = [(self.key(r["kind"], island, r["idx"]), r["NumNeed"]) for r in doc["rooms"]]
            self.guard_places[island] = dorms + rooms
            self.port_parts += [f"UnLock{p['opens']}_{p['idx']}" for p in doc.get("portParts", [])]
            for kind, entries in (("Bustop", doc["busStops"]), ("Dorm", doc["dorms"]), (None, doc["rooms"])):
                for e in entries:
                    if "countsToward" in e:
                        key = self.key(kind or e["kind"], island, e["idx"])
                        self.counted.setdefault(e["countsToward"], []).append(key)
            self.start_cash[island] = doc["progression"]["startCash"]
            island += 1
        upgrades = Path(content_dir) / "upgrades.json"
        self.upgrade_levels = ({u["kind"]: len(u["percent"]) for u in json.loads(upgrades.read_text())["upgrades"]}
                               if upgrades.exists() else {})

    @staticmethod
    def key(kind, island, idx):
        # Island 1's buildings carry only their number; the later islands' carry the island and the number.
        return f"UnLock{kind}{idx}" if island == 1 else f"UnLock{kind}{island}_{idx}"

    def buildings(self, island):
        return self.stops[island] + self.guard_places[island]

    def unlock_keys(self):
        return [key for island in self.stops for key, _ in self.buildings(island)]


def unlocked(store, key):
    return int(store.get(key, 0) or 0) != 0


def season(store):
    """The season a store plays, 1 for the first; a new season starts the islands again on purpose."""
    return max(1, int(store.get("Season", 1) or 1))


def finished(store, islands, first_season=1):
    """Every building of every island is open, or the player went on to a later season (which only every open
    island offers)."""
    return opened(store, islands) == len(islands.unlock_keys()) or season(store) > first_season


def every_island_open(store, islands):
    """A store where every building and port is done, as the last opening of a whole game leaves it; `store` is a
    store file the game wrote (every key present)."""
    values = {key: 1 for key in islands.unlock_keys()}
    values.update({key: 0 for key in islands.port_parts})
    for island, keys in islands.counted.items():
        values[f"UnlockIsland{island}count"] = len(keys)
    for island in islands.stops:
        values[f"RecruiterIdx{island}"] = sum(n for _, n in islands.stops[island])
        values[f"GuradIdx{island}"] = sum(n for _, n in islands.guard_places[island])
    values.update({"FinishGuide": 1, "LevelNum": len(islands.stops)})
    with sqlite3.connect(store) as db:
        db.executemany("INSERT INTO prefs(key, kind, value) VALUES(?1, 1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET kind = 1, value = excluded.value", values.items())
    db.close()



def check_invariants(store, islands, before):
    """The rules a store must keep after any crash. before is an earlier store of the same profile (or None): its
    unlock flags and finished tutorial may not go back, and what its port parts still owed may not rise."""
    problems = []
    if before is not None and season(store) < season(before):
        problems.append(f"the season went back from {season(before)} to {season(store)}")
    if before is not None and season(store) > season(before):
        before = {"FinishGuide": before.get("FinishGuide", 0)}  # the islands started again; the tutorial stays done
    if before is not None:
        for key in ["FinishGuide", *islands.unlock_keys()]:
            if unlocked(before, key) and not unlocked(store, key):
                problems.append(f"{key} went back to locked")
        for key in islands.port_parts:
            if key in before and int(store.get(key, before[key])) > int(before[key]):
                problems.append(f"{key} owes {store.get(key)} again after {before[key]}")
    for key, value in store.items():
        bought = UPGRADE_KEY.fullmatch(key)
        if not bought:
            continue
        if int(value) > islands.upgrade_levels.get(bought.group(1), 0):
            problems.append(f"{key} is {value}, past the content's last level")
        if before is not None and int(before.get(key, 0)) > int(value):
            problems.append(f"{key} went back from {before[key]} to {value}")
    for key, most in islands.workers.items():
        if before is not None and int(store.get(key, 0)) < int(before.get(key, 0)):
            problems.append(f"{key} went back from {before.get(key)} to {store.get(key, 0)}")
        if not 0 <= int(store.get(key, 0)) <= most:
            problems.append(f"{key} is {store.get(key)}, but the island sells {most}")
    for island, keys in islands.counted.items():
        counter = f"UnlockIsland{island}count"
        opened = sum(unlocked(store, key) for key in keys)
        if int(store.get(counter, 0)) != opened:
            problems.append(f"{counter} is {store.get(counter, 0)} but {opened} buildings are unlocked")
    for island in islands.stops:
        for counter, places in ((f"RecruiterIdx{island}", islands.stops[island]),
                                (f"GuradIdx{island}", islands.guard_places[island])):
            need = sum(n for key, n in places if unlocked(store, key))
            if int(store.get(counter, 0)) != need:
                problems.append(f"{counter} is {store.get(counter, 0)} but the unlocked buildings need {need}")
    return problems


def check_start_kept(before, after, islands):
    """A start may only set each spendable balance to its banked one and add missing entries; every other value the
    store held before stays as it was."""
    spendable = {f"Coins{island}": f"Coins{island}_1" for island in islands.start_cash}
    problems = []
    for key, value in before.items():
        expected = before.get(spendable[key], value) if key in spendable else value
        if after.get(key) != expected:
            problems.append(f"after the start {key} is {after.get(key)!r}, expected {expected!r} (it was {value!r})")
    return problems


def check_balances_at_start(store, islands):
    problems = []
    for island, default in islands.start_cash.items():
        spendable = int(store.get(f"Coins{island}", default))
        banked = int(store.get(f"Coins{island}_1", default))
        if spendable != banked:
            problems.append(f"island {island} starts with {spendable} spendable but {banked} banked")
    return problems


def sanitizer_env():
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    return env


def opened(store, islands):
    """How many of the three islands' buildings the store has unlocked."""
    return sum(unlocked(store, key) for key in islands.unlock_keys())


def finish_game(game, store, islands, label, seconds=4000, seed=1, env=None):
    """Lets autoplay play on from the store for `seconds` of game time; fails unless every building of every island
    is then unlocked (or the bot went on to the next season) and the store keeps its rules."""
    first_season = season(read_store(store))
    code, output = run_game(game, ["--headless", "--fast", "--autoplay", "--seed", str(seed), "--prefs", str(store),
                                   "--seconds", str(seconds)], timeout=300, env=env or sanitizer_env())
    check_no_crash(label, code, output)
    if code != 0:
        raise Failure(f"{label}: playing on exited {code}\n{output[-2000:]}")
    done = read_store(store)
    problems = check_invariants(done, islands, None)
    if not finished(done, islands, first_season):
        missing = [key for key in islands.unlock_keys() if not unlocked(done, key)]
        problems.append(f"the game could not be finished within {seconds} s of game time; still locked: {missing}")
    if problems:
        raise Failure(f"{label}:\n  " + "\n  ".join(problems))
    return done

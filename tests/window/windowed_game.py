"""The game in a real window for the windowed tests: started with a fresh store and a trace, found on the X server,
driven through XTest with xdotool."""
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77  # ctest's skip code (SKIP_RETURN_CODE)
WINDOW_TITLE = "Crowd Isles"


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


def skip_without_display():
    if not os.environ.get("DISPLAY") or not shutil.which("xdotool"):
        print("needs an X display and xdotool")
        sys.exit(SKIP)


class Trace:
    def __init__(self, path):
        self.path = path

    def events(self, name=None):
        if not os.path.exists(self.path):
            return []
        with open(self.path, encoding="utf-8") as f:
            lines = [json.loads(line) for line in f if line.strip().endswith("}")]
        return [e for e in lines if name is None or e["ev"] == name]

    def wait_for(self, predicate, seconds, what, after=0):
        """The matching events from the `after`-th on, once there is one; fails after `seconds`."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            found = [e for e in self.events()[after:] if predicate(e)]
            if found:
                return found
            time.sleep(0.1)
        raise AssertionError(f"no {what} in the trace within {seconds} s; last events: {self.events()[-8:]}")


class GameWindow:
    """Starts the game (seed 1, quits after `seconds`), waits for "ready" and reads the window's place."""

    def __init__(self, game, seconds, args=()):
        self.dir = tempfile.mkdtemp()
        self.prefs = os.path.join(self.dir, "p.sqlite3")
        self.trace = Trace(os.path.join(self.dir, "trace.jsonl"))
        self.log = open(os.path.join(self.dir, "game.log"), "w")
        self.process = subprocess.Popen([game, "--seed", "1", "--seconds", str(seconds), "--prefs", self.prefs,
                                         "--trace", self.trace.path, *args], stdout=self.log, stderr=subprocess.STDOUT)
        self.trace.wait_for(lambda e: e["ev"] == "ready", 30, "ready event")
        self.window = xdotool("search", "--sync", "--name", WINDOW_TITLE).split()[0]
        geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", self.window).split())
        self.origin = (int(geometry["X"]), int(geometry["Y"]))
        self.size = (int(geometry["WIDTH"]), int(geometry["HEIGHT"]))

    def at(self, fx, fy):
        """Screen pixel of a point given as fractions of the window."""
        return (self.origin[0] + int(fx * self.size[0]), self.origin[1] + int(fy * self.size[1]))

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            self.process.wait(timeout=20)
        self.log.close()
        shutil.rmtree(self.dir)

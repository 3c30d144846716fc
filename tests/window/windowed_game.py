"""The game in a real window for the windowed tests: started with a fresh store and a trace, found on the X server,
driven through XTest with xdotool. Waits are counted in frames the game has played (its trace carries a frame
event every few frames), so a loaded machine only makes them slower; the wall clock bounds them only as a generous
safety net against a game that stopped making progress."""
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
BEAT = 5  # frames between the trace's frame events
SAFETY_SECONDS = 600  # wall time a single wait may take at most, however loaded the machine


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


def skip_without_display():
    if not os.environ.get("DISPLAY") or not shutil.which("xdotool"):
        print("needs an X display and xdotool")
        sys.exit(SKIP)


class Trace:
    """The game's trace, read as it grows; frame events are kept apart from the others."""

    def __init__(self, path, process=None):
        self.path, self.process = path, process
        self._events, self._offset, self._frame = [], 0, 0

    def _read(self):
        if not os.path.exists(self.path):
            return
        with open(self.path, "rb") as f:
            f.seek(self._offset)
            for line in f:
                if not line.endswith(b"\n"):
                    break  # the game is still writing it
                self._offset += len(line)
                event = json.loads(line)
                if event["ev"] == "frame":
                    self._frame = event["n"]
                else:
                    self._events.append(event)

    def events(self, name=None):
        self._read()
        return [e for e in self._events if name is None or e["ev"] == name]

    def frame(self):
        """The last frame the trace has shown."""
        self._read()
        return self._frame

    def _wait(self, done, what, frames):
        start, deadline = self.frame(), time.monotonic() + SAFETY_SECONDS
        while True:
            found = done()
            if found:
                return found
            if frames is not None and self.frame() - start >= frames:
                raise AssertionError(f"no {what} in the trace within {frames} frames; "
                                     f"last events: {self.events()[-8:]}")
            if self.process is not None and self.process.poll() is not None:
                raise AssertionError(f"the game ended (status {self.process.returncode}) before {what}")
            if time.monotonic() > deadline:
                raise AssertionError(f"the game made no progress for {SAFETY_SECONDS} s while waiting for {what}")
            time.sleep(0.02)

    def wait_for(self, predicate, frames, what, after=0):
        """The matching events from the `after`-th on, once there is one; fails once the game has played `frames`
        frames without one (None: as long as the game runs)."""
        return self._wait(lambda: [e for e in self.events()[after:] if predicate(e)], what, frames)

    def wait_frames(self, frames):
        """Returns once the game has played at least `frames` more frames."""
        target = self.frame() + frames
        self._wait(lambda: self.frame() >= target, f"frame {target}", None)


class GameWindow:
    """Starts the game (seed 1; it quits after `seconds` of game time, a safety net: tests end it themselves),
    waits for "ready" and reads the window's place."""

    def __init__(self, game, seconds, args=()):
        self.dir = tempfile.mkdtemp()
        self.prefs = os.path.join(self.dir, "p.sqlite3")
        self.log = open(os.path.join(self.dir, "game.log"), "w")
        trace = os.path.join(self.dir, "trace.jsonl")
        self.process = subprocess.Popen([game, "--seed", "1", "--seconds", str(seconds), "--prefs", self.prefs,
                                         "--trace", trace, "--trace-frames", str(BEAT), *args],
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.trace = Trace(trace, self.process)
        self.trace.wait_for(lambda e: e["ev"] == "ready", None, "ready event")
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
            self.process.wait(timeout=SAFETY_SECONDS)
        self.log.close()
        shutil.rmtree(self.dir)

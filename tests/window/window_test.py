#!/usr/bin/env python3
"""The game in a real window: a pointer drag in the lower third walks the avatar, a tap on the settings button
opens the settings pop-up. Run under an X server (xvfb-run); the pointer goes through XTest with xdotool."""
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

GAME = sys.argv.pop(1) if len(sys.argv) > 1 else "crowd-isles"
SKIP = 77  # ctest's skip code (SKIP_RETURN_CODE)
WINDOW_TITLE = "Crowd Isles"
SETTINGS_BUTTON = (0.883, 0.09)  # centre of the HUD's top-right button, as fractions of the window


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


class Trace:
    def __init__(self, path):
        self.path = path

    def events(self, name=None):
        if not os.path.exists(self.path):
            return []
        with open(self.path, encoding="utf-8") as f:
            lines = [json.loads(line) for line in f if line.strip().endswith("}")]
        return [e for e in lines if name is None or e["ev"] == name]

    def wait_for(self, predicate, seconds, what):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            found = [e for e in self.events() if predicate(e)]
            if found:
                return found
            time.sleep(0.1)
        raise AssertionError(f"no {what} in the trace within {seconds} s; trace: {self.events()}")


class WindowedGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp()
        cls.trace = Trace(os.path.join(cls.dir, "trace.jsonl"))
        cls.log = open(os.path.join(cls.dir, "game.log"), "w")
        cls.game = subprocess.Popen([GAME, "--seed", "1", "--seconds", "120", "--prefs", os.path.join(cls.dir, "p.sqlite3"),
                                     "--trace", cls.trace.path], stdout=cls.log, stderr=subprocess.STDOUT)
        cls.trace.wait_for(lambda e: e["ev"] == "ready", 30, "ready event")
        window = xdotool("search", "--sync", "--name", WINDOW_TITLE).split()[0]
        geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
        cls.origin = (int(geometry["X"]), int(geometry["Y"]))
        cls.size = (int(geometry["WIDTH"]), int(geometry["HEIGHT"]))

    @classmethod
    def tearDownClass(cls):
        if cls.game.poll() is None:
            cls.game.send_signal(signal.SIGTERM)
            cls.game.wait(timeout=20)
        cls.log.close()
        shutil.rmtree(cls.dir)

    def at(self, fx, fy):
        return (self.origin[0] + int(fx * self.size[0]), self.origin[1] + int(fy * self.size[1]))

    def drag(self, start, end, hold_seconds):
        xdotool("mousemove", *self.at(*start))
        xdotool("mousedown", 1)
        for i in range(1, 11):
            fx = start[0] + (end[0] - start[0]) * i / 10
            fy = start[1] + (end[1] - start[1]) * i / 10
            xdotool("mousemove", *self.at(fx, fy))
            time.sleep(0.03)
        time.sleep(hold_seconds)
        xdotool("mouseup", 1)

    def test_1_drag_in_the_lower_third_walks_the_avatar(self):
        self.drag((0.5, 0.82), (0.5, 0.7), 1.0)
        stop = self.trace.wait_for(lambda e: e["ev"] == "walk" and not e["moving"], 5, "walk stop")[-1]
        start = [e for e in self.trace.events("walk") if e["moving"]][-1]
        distance = ((stop["x"] - start["x"]) ** 2 + (stop["z"] - start["z"]) ** 2) ** 0.5
        self.assertGreater(distance, 1.0, f"the avatar moved only {distance:.2f} units: {start} -> {stop}")
        self.assertGreater(stop["z"], start["z"], "dragging up the screen walks the avatar forward")

    def test_2_tap_on_settings_opens_the_settings_popup(self):
        settings = lambda e: e["ev"] == "screen" and e["shown"] == "SettingScreenPrefab"
        before = len([e for e in self.trace.events() if settings(e)])
        xdotool("mousemove", *self.at(*SETTINGS_BUTTON))
        xdotool("click", 1)
        end = time.monotonic() + 5
        while time.monotonic() < end and len([e for e in self.trace.events() if settings(e)]) == before:
            time.sleep(0.1)
        self.assertGreater(len([e for e in self.trace.events() if settings(e)]), before,
                           f"no settings pop-up after the tap; trace: {self.trace.events()}")

    def test_3_ends_cleanly_on_request(self):
        self.game.send_signal(signal.SIGTERM)
        self.assertEqual(self.game.wait(timeout=20), 0)
        self.assertTrue(self.trace.events("quit"))


if __name__ == "__main__":
    if not os.environ.get("DISPLAY") or not shutil.which("xdotool"):
        print("needs an X display and xdotool")
        sys.exit(SKIP)
    unittest.main()

#!/usr/bin/env python3
"""The game in a real window: a pointer drag in the lower third walks the avatar, a tap on the settings button
opens the settings pop-up. Run under an X server (xvfb-run); the pointer goes through XTest with xdotool."""
import os
import signal
import subprocess
import sys
import tempfile
import unittest

from windowed_game import SAFETY_SECONDS, GameWindow, skip_without_display, xdotool

GAME = sys.argv.pop(1) if len(sys.argv) > 1 else "crowd-isles"
SETTINGS_BUTTON = (0.883, 0.09)  # centre of the HUD's top-right button, as fractions of the window


class WindowedGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.window = GameWindow(GAME, 3600)
        cls.trace = cls.window.trace
        cls.game = cls.window.process

    @classmethod
    def tearDownClass(cls):
        cls.window.close()

    def drag(self, start, end, hold_frames):
        xdotool("mousemove", *self.window.at(*start))
        xdotool("mousedown", 1)
        for i in range(1, 11):
            fx = start[0] + (end[0] - start[0]) * i / 10
            fy = start[1] + (end[1] - start[1]) * i / 10
            xdotool("mousemove", *self.window.at(fx, fy))
            self.trace.wait_frames(2)
        self.trace.wait_frames(hold_frames)
        xdotool("mouseup", 1)

    def test_1_drag_in_the_lower_third_walks_the_avatar(self):
        self.drag((0.5, 0.82), (0.5, 0.7), 60)
        stop = self.trace.wait_for(lambda e: e["ev"] == "walk" and not e["moving"], 300, "walk stop")[-1]
        start = [e for e in self.trace.events("walk") if e["moving"]][-1]
        distance = ((stop["x"] - start["x"]) ** 2 + (stop["z"] - start["z"]) ** 2) ** 0.5
        self.assertGreater(distance, 1.0, f"the avatar moved only {distance:.2f} units: {start} -> {stop}")
        self.assertGreater(stop["z"], start["z"], "dragging up the screen walks the avatar forward")

    def test_2_tap_on_settings_opens_the_settings_popup(self):
        settings = lambda e: e["ev"] == "screen" and e["shown"] == "SettingScreenPrefab"
        mark = len(self.trace.events())
        xdotool("mousemove", *self.window.at(*SETTINGS_BUTTON))
        xdotool("click", 1)
        self.trace.wait_for(settings, 300, "settings pop-up after the tap", mark)

    def test_3_ends_cleanly_on_request(self):
        self.game.send_signal(signal.SIGTERM)
        self.assertEqual(self.game.wait(timeout=SAFETY_SECONDS), 0)
        self.assertTrue(self.trace.events("quit"))


class ScreenshotRun(unittest.TestCase):
    def test_a_screenshot_behind_the_pause_screen_is_written_and_the_run_ends(self):
        """The pause screen stops game time; the shot is taken at unscaled time, so the run still ends. --frames is
        the backstop: without the shot the run stops there and says it ended before the screenshot time."""
        with tempfile.TemporaryDirectory() as folder:
            shot = os.path.join(folder, "pause.png")
            done = subprocess.run([GAME, "--headless", "--seed", "1", "--prefs", os.path.join(folder, "p.sqlite3"),
                                   "--debug-screen", "pause", "--screenshot", shot, "--at", "3", "--frames", "600"],
                                  capture_output=True, text=True, timeout=SAFETY_SECONDS)
            self.assertEqual(done.returncode, 0, done.stdout[-2000:] + done.stderr[-2000:])
            with open(shot, "rb") as png:
                self.assertEqual(png.read(8), b"\x89PNG\r\n\x1a\n")


if __name__ == "__main__":
    skip_without_display()
    unittest.main()

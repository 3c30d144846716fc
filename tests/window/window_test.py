#!/usr/bin/env python3
"""The game in a real window: a pointer drag in the lower third walks the avatar, a tap on the settings button
opens the settings pop-up. Run under an X server (xvfb-run); the pointer goes through XTest with xdotool."""
import signal
import sys
import time
import unittest

from windowed_game import GameWindow, skip_without_display, xdotool

GAME = sys.argv.pop(1) if len(sys.argv) > 1 else "crowd-isles"
SETTINGS_BUTTON = (0.883, 0.09)  # centre of the HUD's top-right button, as fractions of the window


class WindowedGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.window = GameWindow(GAME, 120)
        cls.trace = cls.window.trace
        cls.game = cls.window.process

    @classmethod
    def tearDownClass(cls):
        cls.window.close()

    def drag(self, start, end, hold_seconds):
        xdotool("mousemove", *self.window.at(*start))
        xdotool("mousedown", 1)
        for i in range(1, 11):
            fx = start[0] + (end[0] - start[0]) * i / 10
            fy = start[1] + (end[1] - start[1]) * i / 10
            xdotool("mousemove", *self.window.at(fx, fy))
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
        xdotool("mousemove", *self.window.at(*SETTINGS_BUTTON))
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
    skip_without_display()
    unittest.main()

#!/usr/bin/env python3
"""The game in a landscape window (1280 x 720): the portrait game shows whole between bars, the joystick steers from
the lower third of the game's screen (not the window's), a press on a bar does nothing, and Escape closes every
pop-up. Run under an X server (xvfb-run); the pointer and keys go through XTest with xdotool."""
import sys
import time
import unittest

from windowed_game import GameWindow, skip_without_display, xdotool

GAME = sys.argv.pop(1) if len(sys.argv) > 1 else "crowd-isles"
WINDOW = (1280, 720)
GAME_WIDTH = round(WINDOW[1] * 9 / 16)  # the portrait game, as tall as the window
# HUD buttons as fractions of the game's screen
SETTINGS_BUTTON = (0.883, 0.09)
SHOP_BUTTON = (0.883, 0.195)
HALL_BUTTON = (0.117, 0.195)
TEMPLATE_SCREENS = ["success", "fail", "revive1", "revive2", "pause", "coinreward", "skinreward", "shop"]


def start(args=()):
    return GameWindow(GAME, 300, ["--window", f"{WINDOW[0]}x{WINDOW[1]}", *args])


def game_at(window, fx, fy):
    """Screen pixel of a point given as fractions of the game's screen inside the window."""
    left = (window.size[0] - GAME_WIDTH) // 2
    return (window.origin[0] + left + int(fx * GAME_WIDTH), window.origin[1] + int(fy * window.size[1]))


def escape(window, after):
    """Presses Escape; the back event it raised."""
    xdotool("key", "--window", window.window, "Escape")
    return window.trace.wait_for(lambda e: e["ev"] == "back", 300, "back event", after)[0]


class LandscapeWindow(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.window = start()
        cls.trace = cls.window.trace
        xdotool("windowfocus", "--sync", cls.window.window)

    @classmethod
    def tearDownClass(cls):
        cls.window.close()

    def click(self, at):
        xdotool("mousemove", *at)
        time.sleep(0.1)
        xdotool("click", 1)

    def drag(self, start, end, hold_seconds):
        xdotool("mousemove", *start)
        xdotool("mousedown", 1)
        for i in range(1, 11):
            xdotool("mousemove", start[0] + (end[0] - start[0]) * i // 10, start[1] + (end[1] - start[1]) * i // 10)
            time.sleep(0.03)
        time.sleep(hold_seconds)
        xdotool("mouseup", 1)

    def test_0_the_window_is_landscape(self):
        self.assertEqual(self.window.size, WINDOW)

    def test_1_escape_closes_the_pop_ups_the_hud_opens(self):
        for button, shown in [(SETTINGS_BUTTON, "SettingScreenPrefab"), (SHOP_BUTTON, "ShopScreenPrefab"),
                              (HALL_BUTTON, None)]:
            with self.subTest(button=button):
                before = len(self.trace.events())
                self.click(game_at(self.window, *button))
                if shown:
                    self.trace.wait_for(lambda e: e["ev"] == "screen" and e["shown"] == shown, 300, shown, before)
                else:
                    self.window.trace.wait_frames(30)  # the hall is a fixed screen: no event when it shows
                after = len(self.trace.events())
                self.assertEqual(escape(self.window, after)["pressed"], "close")
                after = len(self.trace.events())
                self.assertEqual(escape(self.window, after)["pressed"], "", "a second Escape finds nothing to close")

    def test_2_only_the_games_lower_third_steers(self):
        moving = lambda: [e for e in self.trace.events("walk") if e["moving"]]
        starts = len(moving())
        bar = (self.window.origin[0] + 100, self.window.origin[1] + int(0.82 * WINDOW[1]))
        self.drag(bar, (bar[0], bar[1] - 90), 0.5)  # the left bar, level with the joystick: nobody's
        upper = game_at(self.window, 0.5, 0.4)
        self.drag(upper, (upper[0], upper[1] - 90), 0.5)  # the game's upper part: no joystick
        self.drag(game_at(self.window, 0.5, 0.82), game_at(self.window, 0.5, 0.7), 1.0)
        stop = self.trace.wait_for(lambda e: e["ev"] == "walk" and not e["moving"], 300, "walk stop")[-1]
        self.assertEqual(len(moving()), starts + 1, "only the drag on the game's lower third walked")
        begin = moving()[-1]
        self.assertGreater(stop["z"] - begin["z"], 1.0, f"dragging up walks forward: {begin} -> {stop}")


class LandscapeTemplateScreens(unittest.TestCase):
    def test_escape_closes_every_template_pop_up(self):
        for screen in TEMPLATE_SCREENS:
            with self.subTest(screen=screen):
                window = start(["--debug-screen", screen])
                try:
                    state = lambda s: (lambda e: e["ev"] == "template_screen" and e["state"] == s)
                    window.trace.wait_for(state("buttons"), 900, f"{screen} settled")
                    pressed = escape(window, len(window.trace.events()))["pressed"]
                    self.assertNotEqual(pressed, "", f"Escape found nothing to close on {screen}")
                    window.trace.wait_for(state("closed"), 900, f"{screen} closed")
                finally:
                    window.close()


if __name__ == "__main__":
    skip_without_display()
    unittest.main()

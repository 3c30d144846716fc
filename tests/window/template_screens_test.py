#!/usr/bin/env python3
"""Every template screen in a real window: F1 shows the debug overlay, a click on a screen's overlay button opens
it, F1 hides the overlay again (while it shows, it keeps the pointer), a click on the screen's own button (a tap
anywhere for the pause pop-up) runs its flow, and the game comes back without the screen and with every stored
value it had, save the ones that flow is there to change.
Run under an X server (xvfb-run); the pointer and keys go through XTest with xdotool."""
import sqlite3
import sys
import unittest

from windowed_game import GameWindow, skip_without_display, xdotool

GAME = sys.argv.pop(1) if len(sys.argv) > 1 else "crowd-isles"

# (overlay name, the screen's button to press or None for a tap on the backdrop, stored keys the flow may change:
# the count of level starts for flows that start one; none changes the island number)
SCREENS = [
    ("success", "next", {"LevelPlayNew"}),
    ("fail", "nothanks", {"LevelPlayNew"}),
    ("revive1", "nothanks", {"LevelFirstShowRevive", "LevelPlayNew"}),
    ("revive2", "nothanks", {"LevelFirstShowRevive", "LevelPlayNew"}),
    ("pause", None, set()),
    ("coinreward", "nothanks", {"Coins"}),
    ("skinreward", "nothanks", set()),
    ("shop", "close", {"ShopCars", "ShopControls"}),
]
BACKDROP = (0.5, 0.8)  # below every panel, clear of the overlay


def stored(path):
    with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
        return {key: (kind, value) for key, kind, value in db.execute("SELECT key, kind, value FROM prefs")}


class TemplateScreens(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.game = GameWindow(GAME, 3600)
        cls.trace = cls.game.trace
        xdotool("windowfocus", "--sync", cls.game.window)
        xdotool("key", "F1")
        cls.overlay = cls.trace.wait_for(lambda e: e["ev"] == "overlay_screens", 600, "overlay buttons")[-1]["buttons"]
        xdotool("key", "F1")

    @classmethod
    def tearDownClass(cls):
        cls.game.close()

    def click(self, fraction):
        xdotool("mousemove", *self.game.at(*fraction))
        self.trace.wait_frames(6)
        xdotool("click", 1)

    def toggle_overlay(self):
        xdotool("key", "F1")
        self.trace.wait_frames(18)

    def test_every_template_screen_opens_runs_its_flow_and_closes_back_to_the_game(self):
        for screen, button, may_change in SCREENS:
            with self.subTest(screen=screen):
                before = stored(self.game.prefs)
                mark = len(self.trace.events())
                ours = lambda state: lambda e: e["ev"] == "template_screen" and e["screen"] == screen and e["state"] == state
                self.assertIn(screen, self.overlay)
                self.toggle_overlay()
                self.click(self.overlay[screen])
                self.trace.wait_for(ours("open"), 600, f"{screen} opening", mark)
                self.toggle_overlay()
                buttons = self.trace.wait_for(ours("buttons"), 600, f"{screen} buttons", mark)[-1]["buttons"]
                if button:
                    self.assertIn(button, buttons, f"{screen} shows {list(buttons)}")
                self.click(buttons[button] if button else BACKDROP)
                self.trace.wait_for(ours("closed"), 900, f"{screen} closing back to the game", mark)
                after = stored(self.game.prefs)
                lost = sorted(k for k in before if k not in after)
                changed = sorted(k for k in before if k in after and before[k] != after[k] and k not in may_change)
                self.assertEqual(lost, [], f"{screen} lost stored values")
                self.assertEqual(changed, [], f"{screen} changed stored values")
        self.assertIsNone(self.game.process.poll(), "the game is still running")


if __name__ == "__main__":
    skip_without_display()
    unittest.main()

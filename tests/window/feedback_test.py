#!/usr/bin/env python3
"""The game in a real window, in the hand: the stick's speed follows how far it is pushed, and every act the player
makes is answered by its own sound (and a light vibration for the big ones). The pointer goes through XTest with
xdotool; the sounds are seen through the trace's feedback events (--trace-feedback)."""
import sys
import unittest

from windowed_game import GameWindow, skip_without_display, xdotool

GAME = sys.argv.pop(1) if len(sys.argv) > 1 else "crowd-isles"


class AnalogStick(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.window = GameWindow(GAME, 3600)
        cls.trace = cls.window.trace

    @classmethod
    def tearDownClass(cls):
        cls.window.close()

    def walk_speed(self, push):
        """Units per second of a drag from the lower third's middle `push` window heights upwards, held 2 s."""
        mark = len(self.trace.events())
        start = (0.5, 0.82)
        xdotool("mousemove", *self.window.at(*start))
        xdotool("mousedown", 1)
        for i in range(1, 6):
            xdotool("mousemove", *self.window.at(start[0], start[1] - push * i / 5))
            self.trace.wait_frames(1)
        self.trace.wait_frames(120)
        xdotool("mouseup", 1)
        stop = self.trace.wait_for(lambda e: e["ev"] == "walk" and not e["moving"], 300, "walk stop", mark)[-1]
        begin = [e for e in self.trace.events()[mark:] if e["ev"] == "walk" and e["moving"]][0]
        distance = ((stop["x"] - begin["x"]) ** 2 + (stop["z"] - begin["z"]) ** 2) ** 0.5
        return distance / max(stop["t"] - begin["t"], 1e-3)

    def test_a_short_push_walks_slower_than_a_full_one(self):
        full = self.walk_speed(0.12)   # past the knob's reach: today's full speed
        short = self.walk_speed(0.02)  # about a third of the reach, just past the dead zone
        self.assertGreater(full, 5.0, f"a full push walks at {full:.2f} units/s")
        self.assertGreater(short, 0.1, "a short push still walks")
        self.assertLess(short, 0.6 * full, f"a short push walks at {short:.2f} units/s, a full one at {full:.2f}")


class ActFeedback(unittest.TestCase):
    """The bot plays the first island through to the crossing; each kind of act plays its own clip."""

    @classmethod
    def setUpClass(cls):
        cls.window = GameWindow(GAME, 900, ["--autoplay", "--fast", "--trace-feedback", "--window", "180x320"])
        cls.trace = cls.window.trace
        cls.trace.wait_for(lambda e: e["ev"] == "travel", None, "the crossing to island 2")
        cls.trace.wait_frames(30)
        cls.events = cls.trace.events()

    @classmethod
    def tearDownClass(cls):
        cls.window.close()

    def feedback(self, act):
        return [e for e in self.events if e["ev"] == "feedback" and e["act"] == act]

    def test_every_act_has_its_own_clip(self):
        clips = {}
        for act in ("cash", "unit_paid", "hire", "elimination", "bus", "coin_paid", "port_part", "sail",
                    "island_cleared", "opened"):
            played = self.feedback(act)
            self.assertTrue(played, f"no sound for {act}")
            clips[act] = {e["clip"] for e in played}
        named = [clip for act, found in clips.items() if act != "cash" for clip in found]
        self.assertEqual(len(named), len(set(named)), f"acts share a clip: {clips}")

    def test_each_hire_and_elimination_is_heard_and_felt_at_once(self):
        for act, event in (("hire", "hire"), ("elimination", "elimination")):
            done = [e["t"] for e in self.events if e["ev"] == event]
            heard = [e for e in self.feedback(act)]
            self.assertEqual(len(heard), len(done), act)
            self.assertEqual([e["t"] for e in heard], done, act)
            self.assertTrue(all(e["vibrate"] for e in heard), act)

    def test_cash_picked_up_in_a_streak_climbs(self):
        steps = [int(e["clip"][len("Cash"):]) for e in self.feedback("cash")]
        self.assertIn(1, steps)
        self.assertGreaterEqual(max(steps), 3, "a streak of pick-ups climbs at least two steps")
        self.assertFalse(any(e["vibrate"] for e in self.feedback("cash")), "cash does not vibrate every bundle")

    def test_the_island_cleared_moment_comes_once_with_the_last_port_part(self):
        cleared = self.feedback("island_cleared")
        self.assertEqual(len(cleared), 1)
        parts = [e for e in self.events if e["ev"] == "unlock" and e["kind"] == "UnlockPort" and e["island"] == 1]
        self.assertEqual(cleared[0]["t"], max(e["t"] for e in parts))


if __name__ == "__main__":
    skip_without_display()
    unittest.main()

#pragma once
// ActFeedback: what the player hears (and for the bigger moments feels) when something they did lands: a short,
// distinct sound per act, and a light vibration for hires, eliminations, the port and sailing. Both follow the
// settings (sound and effects volume through the audio manager, vibration through Vibrator). Cash picked up in
// quick succession climbs in pitch, a step per bundle, and starts low again after a pause.
// Nothing here changes the game's state: the acts are reported after they happened (GameActs, which Connect
// listens to).
#include <string>

#include "game/core/GameActs.h"

namespace GGame {

class ActFeedback {
public:
  ActFeedback() = delete;

  /// Cash pick-ups closer together than this keep a streak going.
  static constexpr double kStreakGapSeconds = 0.6;
  static constexpr int kStreakSteps = 8;  ///< clips "Cash1" to "Cash8"

  static constexpr const char* kTraceEvent = "feedback";
  /// While set, each act also writes a "feedback" trace event (act, clip, vibrate); off unless asked for, so
  /// game traces stay what the game's logic did.
  inline static bool traced = false;

  /// Plays the act's sound (and vibration where it has one) now.
  static void Play(Act act);
  /// Plays every act the game raises from now on; once per process, however often it is called.
  static void Connect();
  /// The act's name in the trace ("hire", "cash", ...).
  static const char* NameOf(Act act);
  /// The clip an act plays; for cash the streak step decides which (1 to kStreakSteps).
  static std::string ClipFor(Act act, int streakStep = 1);
  /// The streak step of a cash pick-up at game time `now` after one at `last` that had `lastStep`.
  static int NextStreakStep(double last, int lastStep, double now);

private:
  inline static double s_lastCash = -1e9;
  inline static int s_cashStep = 0;
};

}  // namespace GGame

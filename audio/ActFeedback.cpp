/*
 * Turns each act the game raises into one sound and, for acts marked so, a light vibration. Play
 * looks the act up in a fixed table; cash alone passes through the streak state first, because its
 * clip name ends in a step number. That state is static, so every cash pick-up counts towards the
 * same streak.
 */
#include "audio/ActFeedback.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "audio/Vibrator.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace GGame {
namespace {

struct ActSound {
  const char* name;
  const char* clip;
  float volume;
  bool vibrate;
};

// In the order of Act.
constexpr ActSound kSounds[] = {
    {"cash", "Cash", 0.8f, false},
    {"coin_paid", "CoinPaid", 0.6f, false},
    {"unit_paid", "UnitPaid", 0.7f, false},
    {"hire", "Hire", 0.9f, true},
    {"elimination", "Elimination", 0.8f, true},
    {"bus", "BusArrive", 0.45f, false},
    {"port_part", "PortOpen", 1.0f, true},
    {"sail", "Sail", 1.0f, true},
    {"island_cleared", "IslandCleared", 1.0f, true},
    {"opened", "Cash_Appear", 1.0f, true},
};

// The act's value is used as the row index without a check, so a new Act needs its row at the same
// position.
const ActSound& SoundOf(Act act) { return kSounds[static_cast<int>(act)]; }

}  // namespace

std::string ActFeedback::ClipFor(Act act, int streakStep) {
  if (act != Act::CashPickUp) return SoundOf(act).clip;
  return std::string(SoundOf(act).clip) + std::to_string(std::clamp(streakStep, 1, kStreakSteps));
}

int ActFeedback::NextStreakStep(double last, int lastStep, double now) {
  // With a last pick-up at 10.0 and step 3, one at 10.5 gives step 4 and one at 10.7 gives 1. A
  // clock that has gone back also starts over.
  const bool streak = now >= last && now - last <= kStreakGapSeconds;
  return streak ? std::min(lastStep + 1, kStreakSteps) : 1;
}

const char* ActFeedback::NameOf(Act act) { return SoundOf(act).name; }

void ActFeedback::Play(Act act) {
  int step = 1;
  if (act == Act::CashPickUp) {
    const double now = eng::Time::timeAsDouble();
    step = s_cashStep = NextStreakStep(s_lastCash, s_cashStep, now);
    s_lastCash = now;
  }
  const std::string clip = ClipFor(act, step);
  if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(clip, SoundOf(act).volume);
  if (SoundOf(act).vibrate) Vibrator::VibratorLight();
  if (traced) eng::Trace::Event(kTraceEvent, {{"act", NameOf(act)}, {"clip", clip}, {"vibrate", SoundOf(act).vibrate}});
}

void ActFeedback::Connect() {
  // The static initialiser runs once, so later calls add no second listener and no act sounds
  // twice.
  static const bool connected = (GameActs::Landed().Add(Play), true);
  (void)connected;
}

}  // namespace GGame

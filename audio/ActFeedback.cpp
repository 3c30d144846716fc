#include "audio/ActFeedback.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "audio/Vibrator.h"
#include "engine/core/Time.h"

namespace GGame {
namespace {

struct ActSound {
  const char* clip;
  float volume;
  bool vibrate;
};

// In the order of Act.
constexpr ActSound kSounds[] = {
    {"Cash", 0.8f, false},    {"CoinPaid", 0.6f, false},   {"UnitPaid", 0.7f, false},
    {"Hire", 0.9f, true},     {"Elimination", 0.8f, true}, {"BusArrive", 0.45f, false},
    {"PortOpen", 1.0f, true}, {"Sail", 1.0f, true},        {"IslandCleared", 1.0f, true},
};

const ActSound& SoundOf(Act act) { return kSounds[static_cast<int>(act)]; }

}  // namespace

std::string ActFeedback::ClipFor(Act act, int streakStep) {
  if (act != Act::CashPickUp) return SoundOf(act).clip;
  return std::string(SoundOf(act).clip) + std::to_string(std::clamp(streakStep, 1, kStreakSteps));
}

int ActFeedback::NextStreakStep(double last, int lastStep, double now) {
  const bool streak = now >= last && now - last <= kStreakGapSeconds;
  return streak ? std::min(lastStep + 1, kStreakSteps) : 1;
}

void ActFeedback::Play(Act act) {
  int step = 1;
  if (act == Act::CashPickUp) {
    const double now = eng::Time::timeAsDouble();
    step = s_cashStep = NextStreakStep(s_lastCash, s_cashStep, now);
    s_lastCash = now;
  }
  if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(ClipFor(act, step), SoundOf(act).volume);
  if (SoundOf(act).vibrate) Vibrator::VibratorLight();
}

}  // namespace GGame

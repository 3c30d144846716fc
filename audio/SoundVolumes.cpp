/*
 * Stores the two volumes as preferences, clamping on write and again on read, so an out-of-range
 * stored value still comes back within 0 to 1.
 */
#include "audio/SoundVolumes.h"

#include <algorithm>

#include "engine/prefs/PreferenceStore.h"

namespace GGame::SoundVolumes {
namespace {
float Read(const char* key, float fallback) { return std::clamp(eng::Prefs().GetFloat(key, fallback), 0.0f, 1.0f); }
}  // namespace

float Music() { return Read(kMusicKey, kMusicDefault); }
float Effects() { return Read(kEffectsKey, kEffectsDefault); }
void SetMusic(float volume) { eng::Prefs().SetFloat(kMusicKey, std::clamp(volume, 0.0f, 1.0f)); }
void SetEffects(float volume) { eng::Prefs().SetFloat(kEffectsKey, std::clamp(volume, 0.0f, 1.0f)); }

float NextStep(float volume) {
  // The 0.01 margin keeps a value a hair below a step from returning that same step. 0.6 gives
  // 0.75, while 1.0 finds nothing larger and wraps to 0.
  for (float step : kSteps)
    if (step > volume + 0.01f) return step;
  return kSteps[0];
}

}  // namespace GGame::SoundVolumes

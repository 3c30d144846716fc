/*
 * Holds named clips in a list and plays one at a time, tracked by its index and a normalised time.
 * Play selects a clip and shows its first look; from then on the AnimationSystem, with which the
 * component registers while enabled, calls Advance to move the time and apply the look. A clip
 * that does not loop clears the index at its end and then raises clipEnded.
 */
#include "engine/anim/Animation.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"

namespace eng {

int Animation::Find(std::string_view name) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animation::AddClip(AnimationClip clip) {
  // Written as a negation so that NaN is refused too; Advance divides by the length.
  if (!(clip.length > 0)) {
    spdlog::error("animation on '{}': clip '{}' has length {} (must be > 0); not added", gameObject().name, clip.name,
                  clip.length);
    return;
  }
  // Replacing in place keeps the indices stable, so playing_ still points at the right clip.
  if (const int i = Find(clip.name); i >= 0) clips_[static_cast<size_t>(i)] = std::move(clip);
  else clips_.push_back(std::move(clip));
}

bool Animation::HasClip(std::string_view name) const { return Find(name) >= 0; }

bool Animation::Play(std::string_view name) {
  const int i = Find(name);
  if (i < 0) {
    spdlog::warn("animation on '{}': no clip '{}'", gameObject().name, name);
    return false;
  }
  playing_ = i;
  time_ = 0;
  if (const auto& sample = clips_[static_cast<size_t>(i)].sample) sample(0);
  return true;
}

void Animation::Sample(std::string_view name, float normalizedTime) {
  const int i = Find(name);
  if (i < 0) {
    spdlog::warn("animation on '{}': no clip '{}' to sample", gameObject().name, name);
    return;
  }
  // Leaves playing_ and time_ alone, so a running clip applies its own look again on its next
  // advance.
  if (const auto& sample = clips_[static_cast<size_t>(i)].sample) sample(std::clamp(normalizedTime, 0.0f, 1.0f));
}

void Animation::Stop() { playing_ = -1; }

bool Animation::IsPlaying(std::string_view name) const {
  return playing_ >= 0 && clips_[static_cast<size_t>(playing_)].name == name;
}

std::string_view Animation::playingClip() const {
  return playing_ < 0 ? std::string_view() : std::string_view(clips_[static_cast<size_t>(playing_)].name);
}

void Animation::Advance(float dt) {
  if (playing_ < 0) return;
  const int playing = playing_;
  // Copied: the look or an end handler may add clips or play another one.
  const AnimationClip clip = clips_[static_cast<size_t>(playing)];
  // Turns seconds into a share of the clip: 0.5 s of a 2 s clip adds 0.25. A loop at 0.9 would
  // reach 1.15 and wrap to 0.15.
  time_ += dt / clip.length;
  if (clip.loop) {
    time_ -= std::floor(time_);
  } else if (time_ >= 1) {
    time_ = 1;
    // Cleared before the callbacks, so that a Play made inside them is not undone here.
    playing_ = -1;
  }
  if (clip.sample) clip.sample(time_);
  // playing_ is 0 or more here if the look itself started a clip; the end event is then not
  // raised.
  if (!clip.loop && time_ >= 1 && playing_ < 0) clipEnded.Invoke(clip.name);
}

void Animation::OnEnable() { Engine::Current().Module<AnimationSystem>().Add(*this); }
void Animation::OnDisable() { Engine::Current().Module<AnimationSystem>().Remove(*this); }

}  // namespace eng

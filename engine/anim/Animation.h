#pragma once
// Animation: plays named clips from start to end, one at a time (the simple kind, for unlock reveals and
// small effects). A clip's look is a function of normalised time that the game supplies (for example,
// showing child objects at set times). Advanced in frame phase 7; disabling it freezes the clip.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace eng {

struct AnimationClip {
  std::string name;
  float length = 1;  ///< seconds; > 0
  bool loop = false;
  /// Applies the look at a normalised time in [0, 1]; may be empty.
  std::function<void(float normalizedTime)> sample;
};

class Animation final : public Behaviour {
public:
  /// Adds or replaces the clip with that name.
  void AddClip(AnimationClip clip);
  bool HasClip(std::string_view name) const;

  /// Plays a clip from its start (its look at time 0 applies at once). False, with a logged warning, when the
  /// clip is missing; whatever was playing carries on then.
  bool Play(std::string_view name);
  /// Applies the look of a clip at `normalizedTime` without playing it.
  void Sample(std::string_view name, float normalizedTime);
  /// Stops playing; the look stays as it is.
  void Stop();

  bool isPlaying() const { return playing_ >= 0; }
  bool IsPlaying(std::string_view name) const;
  /// Name of the clip playing, empty when none.
  std::string_view playingClip() const;
  float normalizedTime() const { return time_; }

  /// Raised with the clip's name when a clip that does not loop reaches its end.
  Event<std::string_view> clipEnded;

  /// Advances by `dt` seconds of scaled time; called by the AnimationSystem.
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;

private:
  int Find(std::string_view name) const;
  std::vector<AnimationClip> clips_;
  int playing_ = -1;
  float time_ = 0;
};

}  // namespace eng

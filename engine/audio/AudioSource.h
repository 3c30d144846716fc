#pragma once
// AudioSource: plays one clip at a time. Its clock is the engine's unscaled time, so a one-shot is playing for
// exactly its clip's length whatever the backend (the silent one included) and whatever the time scale.
// Disabling the source stops it.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {

class AudioSource final : public Behaviour {
public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1.0f;       ///< 0 to 1, multiplied by the listener volume
  bool playOnAwake = false;  ///< play the clip whenever the source becomes enabled

  /// Starts the clip from its beginning (restarting it if it plays); nothing without a clip.
  void Play();
  void Stop();
  /// True from Play until the clip's length has passed (for ever when looping) or Stop.
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Engine-internal: re-applies volume × listener volume to the voice.
  void ApplyVolume();

private:
  void Silence();
  bool playing_ = false;
  double startedAt_ = 0;
  Voice voice_;
};

}  // namespace eng

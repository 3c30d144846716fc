#pragma once
// MusicPlayer: plays the game's music tracks in turn ("Music", then "Music2", then "Music" again; made by
// scripts/synth_sounds.py like every clip) on a player of its own, at the music volume of the settings; the
// settings call VolumeChanged so a change is heard at once.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace GGame {

class MusicPlayer final : public eng::Behaviour {
public:
  static constexpr const char* kClipNames[] = {"Music", "Music2"};

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  /// Applies the stored music volume to the playing track.
  static void VolumeChanged();

  eng::AudioSource* source() const { return m_source.Get(); }

private:
  void PlayTrack(size_t index);
  static inline eng::Ref<MusicPlayer> s_instance;
  size_t track_ = 0;
  eng::Ref<eng::AudioSource> m_source;
};

}  // namespace GGame

#pragma once
// MusicPlayer: loops the game's music track ("Music", made by scripts/synth_sounds.py like every clip) on a player
// of its own, at the music volume of the settings; the settings call VolumeChanged so a change is heard at once.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace GGame {

class MusicPlayer final : public eng::Behaviour {
public:
  static constexpr const char* kClipName = "Music";

  void Start() override;
  void OnDestroy() override;
  /// Applies the stored music volume to the playing track.
  static void VolumeChanged();

  eng::AudioSource* source() const { return m_source.Get(); }

private:
  static inline eng::Ref<MusicPlayer> s_instance;
  eng::Ref<eng::AudioSource> m_source;
};

}  // namespace GGame

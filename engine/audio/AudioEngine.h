#pragma once
// AudioEngine: the engine's audio module. It owns the backend (silent until OpenDevice succeeds), loads clips
// from WAV files and keeps the global listener volume that every player's loudness is multiplied by.
//
//   auto& audio = Engine::Current().Module<AudioEngine>();
//   audio.OpenDevice();                                  // windowed runs only; headless stays silent
//   std::shared_ptr<AudioClip> clip = audio.LoadResource("AudioClip/PopUp");
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace eng {

class AudioSource;

class AudioEngine final : public EngineModule {
public:
  explicit AudioEngine(Engine& engine);
  ~AudioEngine() override;

  /// Plays through the audio device from now on; false, staying silent, with a logged reason when none opens.
  bool OpenDevice();
  AudioBackend& backend() { return *backend_; }

  /// Folder that resource paths are relative to; content/sounds by default.
  std::filesystem::path resourceRoot;
  /// The clip at resourceRoot/<path>.wav (or .ogg), named after the file; null when there is none (not logged, the
  /// caller decides) or when the file is not a PCM WAV or Ogg Vorbis (logged with the path and the reason).
  std::shared_ptr<AudioClip> LoadResource(std::string_view path);
  /// The clip in a WAV file; null with a logged reason when it is missing or malformed.
  std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);

  /// Global loudness 0 to 1 applied on top of every player's volume; 0 silences everything at once.
  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume);

  /// Engine-internal: sources with a voice, so listener changes reach them.
  void Track(AudioSource& source);
  void Untrack(AudioSource& source);

private:
  std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file);
  std::unique_ptr<AudioBackend> backend_;
  float listenerVolume_ = 1.0f;
  std::vector<Ref<AudioSource>> voiced_;
};

/// The global listener volume of the current engine.
class AudioListener {
public:
  static float volume();
  static void setVolume(float volume);
};

}  // namespace eng

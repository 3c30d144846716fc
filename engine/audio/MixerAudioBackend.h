#pragma once
// MixerAudioBackend: plays clips through SDL_mixer on the default audio device.
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class MixerAudioBackend final : public AudioBackend {
public:
  /// Opens the audio device; null with the reason in `error` when there is none.
  static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
  ~MixerAudioBackend() override;

  std::shared_ptr<void> Decode(std::span<const uint8_t> wav, std::string& error) override;
  Voice Start(const AudioClip& clip, bool loop, float volume) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  const char* name() const override { return "SDL_mixer"; }

private:
  MixerAudioBackend() = default;
  bool Owns(Voice voice) const;
  std::vector<uint64_t> channelSerial_;  // which Start owns each mixer channel
  uint64_t lastSerial_ = 0;
};

}  // namespace eng

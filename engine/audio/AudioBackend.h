#pragma once
// AudioBackend: what makes the sound. Players keep their own clocks (see AudioSource), so a backend only has
// to start, stop and set the loudness of voices; the silent backend does nothing and times alike.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace eng {

class AudioClip;

/// One sound being played by a backend; {-1, 0} is no voice.
struct Voice {
  int channel = -1;
  uint64_t serial = 0;
  explicit operator bool() const { return channel >= 0; }
};

class AudioBackend {
public:
  virtual ~AudioBackend() = default;
  /// Decodes a WAV image into the backend's form; null with the reason in `error` when it cannot.
  virtual std::shared_ptr<void> Decode(std::span<const uint8_t> wav, std::string& error) = 0;
  /// Starts a clip; volume is the final loudness 0 to 1 (player volume times listener volume).
  virtual Voice Start(const AudioClip& clip, bool loop, float volume) = 0;
  /// Stops a voice if it is still the one started; harmless for a voice that already ended.
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual const char* name() const = 0;
};

/// Plays nothing; used headless and in tests.
class SilentAudioBackend final : public AudioBackend {
public:
  std::shared_ptr<void> Decode(std::span<const uint8_t>, std::string&) override { return {}; }
  Voice Start(const AudioClip&, bool, float) override { return {}; }
  void Stop(Voice) override {}
  void SetVolume(Voice, float) override {}
  const char* name() const override { return "silent"; }
};

}  // namespace eng

/*
 * Finds sound files on disk, turns them into shared clips, and passes changes of the global volume
 * on to the sources that are sounding. Both loaders end in Decode, which takes the length from the
 * file's own header and the samples from whichever backend is in place at that moment. The backend
 * starts silent and is swapped only when a device opens, so code that uses it needs no null check.
 */
#include "engine/audio/AudioEngine.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/OggFile.h"
#include "engine/audio/WavFile.h"

namespace eng {

AudioEngine::AudioEngine(Engine&)
    : resourceRoot(std::filesystem::path(CROWD_CONTENT_DIR) / "sounds"),
      backend_(std::make_unique<SilentAudioBackend>()) {}

AudioEngine::~AudioEngine() = default;

bool AudioEngine::OpenDevice() {
  std::string error;
  auto mixer = MixerAudioBackend::Open(error);
  if (!mixer) {
    spdlog::warn("audio: no audio device ({}); sounds stay silent", error);
    return false;
  }
  backend_ = std::move(mixer);
  return true;
}

// The extension is appended to the text, so a dot inside the name survives. The first file found
// decides: when the .wav exists but cannot be decoded, the result is null and the .ogg is not
// tried.
std::shared_ptr<AudioClip> AudioEngine::LoadResource(std::string_view path) {
  // WAV on the desktop; the web build packs its sounds as Ogg Vorbis.
  for (const char* extension : {".wav", ".ogg"}) {
    const std::filesystem::path file = resourceRoot / std::filesystem::path(std::string(path) + extension);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return Decode(file);
  }
  return nullptr;
}

std::shared_ptr<AudioClip> AudioEngine::LoadFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    spdlog::error("audio: no sound file {}", file.string());
    return nullptr;
  }
  return Decode(file);
}

std::shared_ptr<AudioClip> AudioEngine::Decode(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  std::optional<double> seconds;
  if (IsOgg(bytes)) seconds = ReadOggSeconds(bytes, error);
  else if (const auto info = ReadWavInfo(bytes, error)) seconds = info->seconds();
  std::shared_ptr<void> samples;
  if (seconds) samples = backend_->Decode(bytes, error);
  // Null samples alone are no failure, since the silent backend returns null for every clip; a
  // backend reports failure through the error text.
  if (!seconds || !error.empty()) {
    spdlog::error("audio: {} cannot be played ({}); it is skipped", file.string(), error);
    return nullptr;
  }
  return std::make_shared<AudioClip>(file.stem().string(), *seconds, std::move(samples));
}

void AudioEngine::setListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  // Sources that have since been destroyed are dropped first, because the loop below dereferences
  // every entry.
  std::erase_if(voiced_, [](const Ref<AudioSource>& s) { return !s; });
  for (const Ref<AudioSource>& source : voiced_) source->ApplyVolume();
}

void AudioEngine::Track(AudioSource& source) {
  // Listed once at most, however often a source starts playing.
  if (std::find(voiced_.begin(), voiced_.end(), Ref<AudioSource>(&source)) == voiced_.end()) voiced_.push_back(&source);
}

void AudioEngine::Untrack(AudioSource& source) { std::erase(voiced_, Ref<AudioSource>(&source)); }

float AudioListener::volume() { return Engine::Current().Module<AudioEngine>().listenerVolume(); }
void AudioListener::setVolume(float volume) { Engine::Current().Module<AudioEngine>().setListenerVolume(volume); }

}  // namespace eng

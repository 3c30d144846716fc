/*
 * Maps voices onto SDL_mixer channels, which are reused once a sound ends. Start stamps the
 * channel with a fresh serial, and Stop and SetVolume act only while the voice's serial still
 * matches, so an old handle cannot touch a newer sound.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace eng {

namespace {

constexpr int kInitialChannels = 16;

// Clamps, then scales to the mixer's integer range: 0.5 becomes 64 of 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    // No backend object exists yet whose destructor would undo the first step, so it is undone
    // here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  backend->channelSerial_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<void> MixerAudioBackend::Decode(std::span<const uint8_t> wav, std::string& error) {
  // The stream only borrows the bytes; the 1 in the load call makes SDL_mixer close it, also on
  // failure.
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    error = Mix_GetError();
    return nullptr;
  }
  return std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
}

Voice MixerAudioBackend::Start(const AudioClip& clip, bool loop, float volume) {
  auto* chunk = static_cast<Mix_Chunk*>(clip.samples());
  if (!chunk) return {};
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: double them and try once more.
    channelSerial_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channelSerial_.size()) * 2)), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0) return {};
  // A channel keeps the volume of its previous sound, so each start sets it.
  Mix_Volume(channel, MixVolume(volume));
  const Voice voice{channel, ++lastSerial_};
  channelSerial_[static_cast<size_t>(channel)] = voice.serial;
  return voice;
}

// If voice {3, 7} ended and channel 3 was given serial 8, {3, 7} no longer matches. Serials start
// at 1, so the 0 of an unused channel matches no started voice.
bool MixerAudioBackend::Owns(Voice voice) const {
  return voice && static_cast<size_t>(voice.channel) < channelSerial_.size() &&
         channelSerial_[static_cast<size_t>(voice.channel)] == voice.serial;
}

void MixerAudioBackend::Stop(Voice voice) {
  if (Owns(voice)) Mix_HaltChannel(voice.channel);
}

void MixerAudioBackend::SetVolume(Voice voice, float volume) {
  if (Owns(voice)) Mix_Volume(voice.channel, MixVolume(volume));
}

}  // namespace eng

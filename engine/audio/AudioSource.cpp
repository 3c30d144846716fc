/*
 * Keeps the playing state on a clock of its own and treats the backend voice as optional. Play,
 * Stop and the disable and destroy callbacks go through Silence, which leaves at most one voice
 * per source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
AudioEngine& Audio() { return Engine::Current().Module<AudioEngine>(); }
}  // namespace

void AudioSource::Play() {
  Silence();
  if (!clip) return;
  playing_ = true;
  startedAt_ = Time::State().unscaledTime;
  AudioEngine& audio = Audio();
  voice_ = audio.backend().Start(*clip, loop, volume * audio.listenerVolume());
  if (voice_) audio.Track(*this);
}

void AudioSource::Stop() { Silence(); }

void AudioSource::Silence() {
  playing_ = false;
  // Without a voice there is nothing to stop or untrack, so repeated calls end here.
  if (!voice_) return;
  AudioEngine& audio = Audio();
  audio.backend().Stop(voice_);
  audio.Untrack(*this);
  voice_ = {};
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip) return false;
  // A 2 second one-shot started at 10 plays until just before 12.
  return loop || Time::State().unscaledTime - startedAt_ < clip->length();
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Silence(); }

void AudioSource::OnDestroy() { Silence(); }

void AudioSource::ApplyVolume() {
  if (voice_) Audio().backend().SetVolume(voice_, volume * Audio().listenerVolume());
}

}  // namespace eng

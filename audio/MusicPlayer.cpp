/*
 * Plays the tracks one after another on a single audio source. Update sees that the source has
 * stopped and asks PlayTrack for the next track, whose clip is looked up through the living
 * AudioManager. VolumeChanged is static and finds the current player through s_instance.
 */
#include "audio/MusicPlayer.h"

#include "audio/AudioManager.h"
#include "audio/SoundVolumes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace GGame {

void MusicPlayer::Start() {
  s_instance = this;
  eng::GameObject* object = eng::CreateGameObject("MusicSource", &transform());
  m_source = object->AddComponent<eng::AudioSource>();
  PlayTrack(0);
}

// A track that has ended hands over to the next; a missing one (logged by the lookup) leaves the music silent.
void MusicPlayer::Update() {
  eng::AudioSource* source = m_source.Get();
  // The remainder wraps the index: after track 1 of two, (1 + 1) % 2 gives 0.
  if (source && source->clip && !source->isPlaying()) PlayTrack((track_ + 1) % std::size(kClipNames));
}

void MusicPlayer::PlayTrack(size_t index) {
  AudioManager* sounds = AudioManager::Instance();
  eng::AudioSource* source = m_source.Get();
  auto clip = sounds && source ? sounds->GetClipByName(kClipNames[index]) : nullptr;
  if (!clip) return;
  track_ = index;
  source->clip = clip;
  source->loop = false;
  source->volume = SoundVolumes::Music();
  source->Play();
}

void MusicPlayer::OnDestroy() {
  // A later player may already hold the slot, so it is cleared only by its current owner.
  if (s_instance.Get() == this) s_instance = nullptr;
}

void MusicPlayer::VolumeChanged() {
  MusicPlayer* player = s_instance.Get();
  eng::AudioSource* source = player ? player->m_source.Get() : nullptr;
  if (!source) return;
  source->volume = SoundVolumes::Music();
  source->ApplyVolume();
}

}  // namespace GGame

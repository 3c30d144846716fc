/*
 * Starts one looping track on a child object and lets a static call change its volume while it
 * plays, reaching the living player through s_instance.
 */
#include "audio/MusicPlayer.h"

#include "audio/AudioManager.h"
#include "audio/SoundVolumes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace GGame {

void MusicPlayer::Start() {
  s_instance = this;
  // The manager registers itself in its Awake, which must come before this Start; without a
  // manager the clip stays null.
  AudioManager* sounds = AudioManager::Instance();
  auto clip = sounds ? sounds->GetClipByName(kClipName) : nullptr;
  if (!clip) return;  // logged by the lookup; the game plays on without music
  eng::GameObject* object = eng::CreateGameObject("MusicSource", &transform());
  eng::AudioSource* source = object->AddComponent<eng::AudioSource>();
  source->clip = clip;
  source->loop = true;
  source->volume = SoundVolumes::Music();
  source->Play();
  // Set only once a clip was found, so VolumeChanged returns early while there is no track.
  m_source = source;
}

void MusicPlayer::OnDestroy() {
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

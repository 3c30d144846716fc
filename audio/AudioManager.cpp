/*
 * Plays sound effects through a pool of AudioSource children of the manager. A clip name is
 * resolved by GetClipByName, PlaySource then takes a player from TakeFreeSource, sets it up and
 * starts it, and the Watch routine disables the player once it stops. The enabled flag is the
 * pool's busy marker, so whatever changes it also decides whether a player can be reused or
 * trimmed. Init has to run before a sound can play, because new players are copied from the base
 * source it creates.
 */
#include "audio/AudioManager.h"

#include <spdlog/spdlog.h>

#include "audio/SoundVolumes.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace GGame {

namespace {

constexpr const char* kNotInListLog = "<color=blue> 未序列化该音效 </color>";
constexpr const char* kNoResourcePathLog = "<color=blue> Resources路径为空 </color>";
constexpr const char* kLoadFailedLog = "<color=red> Resources加载失败 </color>";

}  // namespace

void AudioManager::Awake() {
  spdlog::info("[AudioManager] Awake");
  s_instance = this;
}

// The base source is a template only: it never enters m_audioSourceList, so the pool neither plays
// nor trims it.
void AudioManager::Init() {
  eng::GameObject* base = eng::CreateGameObject(kBaseSourceName, &transform());
  auto* source = base->AddComponent<eng::AudioSource>();
  source->playOnAwake = true;
  source->loop = false;
  m_baseSource = source;
  for (const auto& clip : audioClips) {
    if (!clip) continue;
    if (!m_audioClipDic.emplace(clip->name(), clip).second)
      spdlog::error("[AudioManager] the scene lists two clips named \"{}\"; the first one is used", clip->name());
  }
}

void AudioManager::OnDestroy() {
  if (eng::AudioSource* base = m_baseSource.Get()) eng::Destroy(base->gameObject());
  // The check keeps a later manager registered when an earlier one that it replaced is destroyed
  // after it.
  if (s_instance == this) s_instance = nullptr;
}

AudioManager::~AudioManager() {
  if (s_instance == this) s_instance = nullptr;
}

void AudioManager::PlaySound(const std::string& clipName, float volume) {
  PlaySound(clipName, glm::vec3(0.0f), volume);
}

void AudioManager::PlaySound(const std::string& clipName, glm::vec3 pos, float volume) {
  PlaySound(GetClipByName(clipName), pos, volume);
}

void AudioManager::PlaySound(const std::shared_ptr<eng::AudioClip>& clip, glm::vec3 pos, float volume) {
  if (clip) PlaySource(clip, pos, false, volume);
}

eng::AudioSource* AudioManager::PlaySoundLoop(const std::string& clipName, float volume) {
  return PlaySoundLoop(clipName, glm::vec3(0.0f), volume);
}

eng::AudioSource* AudioManager::PlaySoundLoop(const std::string& clipName, glm::vec3 pos, float volume) {
  const auto clip = GetClipByName(clipName);
  return clip ? PlaySource(clip, pos, true, volume) : nullptr;
}

std::shared_ptr<eng::AudioClip> AudioManager::GetClipByName(const std::string& clipName) {
  // An entry holding null counts as a miss and goes on to the folder search.
  if (const auto found = m_audioClipDic.find(clipName); found != m_audioClipDic.end() && found->second)
    return found->second;
  spdlog::info("{}{}", kNotInListLog, clipName);
  if (clipResourcePath.empty()) {
    spdlog::info("{}{}", kNoResourcePathLog, clipName);
    return nullptr;
  }
  // With the default folder, the name "Click" asks for "AudioClip/Click".
  auto clip = eng::Engine::Current().Module<eng::AudioEngine>().LoadResource(clipResourcePath + "/" + clipName);
  if (!clip) {
    spdlog::info("{}{}", kLoadFailedLog, clipName);
    return nullptr;
  }
  // Only a successful load is remembered, so a missing name is searched for and logged again on
  // each request.
  m_audioClipDic[clipName] = clip;
  return clip;
}

eng::AudioSource* AudioManager::PlaySource(const std::shared_ptr<eng::AudioClip>& clip, glm::vec3 pos, bool loop,
                                           float volume) {
  eng::AudioSource* source = TakeFreeSource();
  if (!source) return nullptr;
  source->transform().setPosition(pos);
  source->loop = loop;
  source->clip = clip;
  // The effects setting is multiplied in when the sound starts: 0.5 asked at a setting of 0.5
  // gives 0.25.
  source->volume = volume * SoundVolumes::Effects();
  source->Play();
  // Comes after Play because Watch frees a player as soon as it finds it not playing.
  StartRoutine(Watch(source));
  return source;
}

eng::AudioSource* AudioManager::TakeFreeSource() {
  // Drops the entries whose player was destroyed, since the loop below dereferences each one.
  std::erase_if(m_audioSourceList, [](const eng::Ref<eng::AudioSource>& s) { return !s; });
  for (const auto& source : m_audioSourceList) {
    if (!source->enabled()) {
      source->setEnabled(true);
      return source.Get();
    }
  }
  // With every player busy the pool grows by one and has no upper limit; TrimPool shrinks it
  // later.
  eng::AudioSource* copy = CopyBaseSource();
  if (copy) m_audioSourceList.push_back(copy);
  return copy;
}

eng::AudioSource* AudioManager::CopyBaseSource() {
  eng::AudioSource* base = m_baseSource.Get();
  if (!base) {
    spdlog::error("[AudioManager] no base player (the manager has not had its first frame); the sound is skipped");
    return nullptr;
  }
  eng::GameObject* object = eng::CreateGameObject(base->gameObject().name, &transform());
  auto* copy = object->AddComponent<eng::AudioSource>();
  copy->clip = base->clip;
  copy->loop = base->loop;
  copy->volume = base->volume;
  copy->playOnAwake = base->playOnAwake;
  return copy;
}

// Takes a Ref because the player may be destroyed during a wait, so it is tested again after each
// resume. A looping player stays busy until its caller stops it.
eng::Routine AudioManager::Watch(eng::Ref<eng::AudioSource> source) {
  while (source && source->isPlaying()) co_await eng::EndOfFrame();
  if (!source) co_return;
  source->setEnabled(false);
  TrimPool();
}

// With emptySourceCount 3, a pool of five with two busy destroys its three free players and keeps
// two. A pool of three is left alone even when all of them are free.
void AudioManager::TrimPool() {
  if (static_cast<int>(m_audioSourceList.size()) <= emptySourceCount) return;
  std::erase_if(m_audioSourceList, [](const eng::Ref<eng::AudioSource>& source) {
    if (!source) return true;
    if (source->enabled()) return false;
    eng::Destroy(source->gameObject());
    return true;
  });
}

}  // namespace GGame

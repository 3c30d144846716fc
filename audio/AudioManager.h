#pragma once
// AudioManager: plays the game's sound effects by name from a small pool of players.
//
// A player of the pool is busy while its AudioSource is enabled and free while disabled. Each play gets a watch
// routine that frees the player at the end of the frame its sound stops; the pool is then trimmed back to its
// busy players, but only once it holds more than emptySourceCount of them. Turning sound off is not done here:
// the global listener volume (eng::AudioListener) silences every player at once.
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace GGame {

class AudioManager : public eng::Behaviour {
public:
  static constexpr const char* kBaseSourceName = "BaseAudioSource";

  /// The living manager, or null; a later manager replaces an earlier one.
  static AudioManager* Instance() { return s_instance; }

  /// Clips set up in the scene, looked up by their own names (unique).
  std::vector<std::shared_ptr<eng::AudioClip>> audioClips;
  /// Resource folder searched for clips missing from the list; empty disables the search.
  std::string clipResourcePath = "AudioClip";
  /// The pool is trimmed only while it holds more players than this.
  int emptySourceCount = 3;

  void Awake() override;
  void Start() override { Init(); }
  void OnDestroy() override;
  ~AudioManager() override;

  /// One-shot at the world origin; volume 0 to 1.
  void PlaySound(const std::string& clipName, float volume);
  void PlaySound(const std::string& clipName, glm::vec3 pos, float volume);
  /// One-shot of a clip object; nothing when the clip is missing.
  void PlaySound(const std::shared_ptr<eng::AudioClip>& clip, glm::vec3 pos, float volume);
  /// Looping play: the busy player, which the caller stops; null when the clip is missing.
  eng::AudioSource* PlaySoundLoop(const std::string& clipName, float volume);
  eng::AudioSource* PlaySoundLoop(const std::string& clipName, glm::vec3 pos, float volume);
  /// The clip from the scene list, the clips found so far or the resource folder; null (logged) when missing.
  std::shared_ptr<eng::AudioClip> GetClipByName(const std::string& clipName);
  /// Screens call it on every button press; it has no effect.
  void PlayButtonSound() {}

  eng::AudioSource* baseSource() const { return m_baseSource.Get(); }
  /// The pool in order; entries whose player was destroyed read as null.
  const std::vector<eng::Ref<eng::AudioSource>>& audioSourceList() const { return m_audioSourceList; }

private:
  void Init();
  eng::AudioSource* PlaySource(const std::shared_ptr<eng::AudioClip>& clip, glm::vec3 pos, bool loop, float volume);
  eng::AudioSource* TakeFreeSource();
  eng::AudioSource* CopyBaseSource();
  eng::Routine Watch(eng::Ref<eng::AudioSource> source);
  void TrimPool();

  inline static AudioManager* s_instance = nullptr;
  eng::Ref<eng::AudioSource> m_baseSource;
  std::vector<eng::Ref<eng::AudioSource>> m_audioSourceList;
  std::map<std::string, std::shared_ptr<eng::AudioClip>> m_audioClipDic;
};

}  // namespace GGame

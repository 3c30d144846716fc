/*
 * Drives a live AudioManager in a test engine and checks its pool of players, its clip lookup, its
 * log lines and its single shared instance. SetUp fills the clip list and runs one frame; the
 * tests then play sounds by name, let time pass and look at the pool. A player counts as busy
 * while it is enabled. It is freed during a frame, not at the moment its sound stops, so time must
 * be stepped before a test can expect it to be free.
 */
#include "audio/AudioManager.h"

#include "audio/LogCapture.h"
#include "audio/SoundVolumes.h"
#include "engine/EngineFixture.h"
#include "engine/audio/AudioEngine.h"

#include <gmock/gmock.h>

namespace GGame {
namespace {

using ::testing::ElementsAre;

// The log tests join these prefixes directly to the clip name and compare whole lines, so the tags
// and the spaces inside them are part of the match.
constexpr const char* kNotInList = "<color=blue> 未序列化该音效 </color>";
constexpr const char* kNoPath = "<color=blue> Resources路径为空 </color>";
constexpr const char* kLoadFailed = "<color=red> Resources加载失败 </color>";

class AudioManagerTest : public eng::test::EngineTest {
protected:
  AudioManager* manager = nullptr;

  void SetUp() override {
    // The clips go into the list before the step below, so the manager already has them when its
    // first frame runs.
    manager = Make("AudioManager")->AddComponent<AudioManager>();
    // Clip lengths in seconds: "short" ends first.
    for (auto [name, length] : {std::pair{"short", 0.1}, {"long", 1.0}, {"loop", 0.2}})
      manager->audioClips.push_back(std::make_shared<eng::AudioClip>(name, length, nullptr));
    Step();  // first frame: Init
  }

  // Adds one for each enabled player and nothing for an empty entry. It can therefore be lower
  // than PoolSize, which counts free players too.
  int Busy() const {
    int busy = 0;
    for (const auto& s : manager->audioSourceList()) busy += s && s->enabled();
    return busy;
  }
  size_t PoolSize() const { return manager->audioSourceList().size(); }
};

TEST_F(AudioManagerTest, CreationAndFirstFrame) {
  EXPECT_EQ(AudioManager::Instance(), manager);
  ASSERT_NE(manager->baseSource(), nullptr);
  EXPECT_EQ(manager->baseSource()->gameObject().name, "BaseAudioSource");
  EXPECT_EQ(manager->baseSource()->transform().parent(), &manager->transform());
  EXPECT_TRUE(manager->baseSource()->playOnAwake);
  EXPECT_FALSE(manager->baseSource()->loop);
}

TEST_F(AudioManagerTest, ThreeOverlappingOneShotsStayInThePool) {
  for (int i = 0; i < 3; ++i) manager->PlaySound("short", 1);
  EXPECT_EQ(PoolSize(), 3u);
  EXPECT_EQ(Busy(), 3);
  // Twice the length of the 0.1 s clip, so all three players have ended and been freed.
  RunSeconds(0.2);
  EXPECT_EQ(PoolSize(), 3u);
  EXPECT_EQ(Busy(), 0);
  manager->PlaySound("short", 1);
  EXPECT_EQ(PoolSize(), 3u) << "a free player is reused";
}

TEST_F(AudioManagerTest, GrownPoolIsCutBackToItsBusyPlayers) {
  manager->PlaySound("short", 1);
  for (int i = 0; i < 4; ++i) manager->PlaySound("long", 1);
  EXPECT_EQ(PoolSize(), 5u);
  // After 0.2 s only the 0.1 s clip has ended: one of five players is free and is removed, while
  // the four 1.0 s clips keep theirs.
  RunSeconds(0.2);
  EXPECT_EQ(PoolSize(), 4u);
  EXPECT_EQ(Busy(), 4);
  // This makes 1.2 s in all, past the end of the long clips.
  RunSeconds(1.0);
  EXPECT_EQ(PoolSize(), 3u) << "the first of the four to end trims to three; three are never trimmed";
  EXPECT_EQ(Busy(), 0);
}

TEST_F(AudioManagerTest, LoopKeepsItsPlayerUntilTheCallerStopsIt) {
  eng::AudioSource* loop = manager->PlaySoundLoop("loop", 1);
  ASSERT_NE(loop, nullptr);
  // Ten passes of the 0.2 s clip. A player freed after one clip length would be disabled by now.
  RunSeconds(2);
  EXPECT_TRUE(loop->enabled());
  EXPECT_TRUE(loop->isPlaying());
  loop->Stop();
  EXPECT_TRUE(loop->enabled()) << "freed by the watch at the end of the frame";
  Step();
  EXPECT_FALSE(loop->enabled());
  // An unknown name gives null instead of a player, so a caller has to check the result before
  // stopping it.
  EXPECT_EQ(manager->PlaySoundLoop("nothing", 1), nullptr);
}

TEST_F(AudioManagerTest, SoundOffStillRunsPlayersSilently) {
  // Muting does not stop playback: the player is still taken, runs for the clip's length and is
  // then freed.
  eng::AudioListener::setVolume(0);
  manager->PlaySound("short", 1);
  EXPECT_EQ(Busy(), 1);
  EXPECT_TRUE(manager->audioSourceList()[0]->isPlaying());
  RunSeconds(0.2);
  EXPECT_EQ(Busy(), 0);
}

TEST_F(AudioManagerTest, PositionedSoundMovesItsPlayer) {
  manager->PlaySound("short", glm::vec3(1, 2, 3), 0.5f);
  const auto& player = manager->audioSourceList().at(0);
  EXPECT_EQ(player->transform().position(), glm::vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(player->volume, 0.5f);
}

TEST_F(AudioManagerTest, EffectsVolumeScalesEverySound) {
  GGame::SoundVolumes::SetEffects(0.5f);
  manager->PlaySound("short", glm::vec3(0.0f), 0.8f);
  // The requested volume is multiplied by the effects level: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(manager->audioSourceList().at(0)->volume, 0.4f);
  // The level is set through a static call and not on this manager, so it is put back for the
  // tests that follow.
  GGame::SoundVolumes::SetEffects(GGame::SoundVolumes::kEffectsDefault);
}

TEST_F(AudioManagerTest, MissingClipLogsTwoLinesEveryTime) {
  crowd::test::LogCapture log;
  manager->PlaySound("NoSuchClip", 1);
  manager->PlaySound("NoSuchClip", 1);
  // A failed lookup is not remembered: the second call searches again and logs the same pair. No
  // player is taken for it either.
  EXPECT_THAT(log.lines(),
              ElementsAre(std::string(kNotInList) + "NoSuchClip", std::string(kLoadFailed) + "NoSuchClip",
                          std::string(kNotInList) + "NoSuchClip", std::string(kLoadFailed) + "NoSuchClip"));
  EXPECT_EQ(PoolSize(), 0u);
}

TEST_F(AudioManagerTest, ResourceClipIsFoundOnceThenRemembered) {
  crowd::test::LogCapture log;
  const auto first = manager->GetClipByName("PopUp");
  ASSERT_TRUE(first);
  // The second call returns the same clip and adds no log line, so the loaded clip is now found
  // without another search.
  EXPECT_EQ(manager->GetClipByName("PopUp"), first);
  EXPECT_THAT(log.lines(), ElementsAre(std::string(kNotInList) + "PopUp"));
}

TEST_F(AudioManagerTest, EmptyResourcePathStopsTheSearch) {
  // Without a path the search ends before any load is tried, hence kNoPath in the log and not
  // kLoadFailed.
  manager->clipResourcePath.clear();
  crowd::test::LogCapture log;
  EXPECT_FALSE(manager->GetClipByName("PopUp"));
  EXPECT_THAT(log.lines(), ElementsAre(std::string(kNotInList) + "PopUp", std::string(kNoPath) + "PopUp"));
}

TEST_F(AudioManagerTest, RepeatedSceneClipNameIsReportedAndTheFirstKept) {
  auto* other = Make("Other")->AddComponent<AudioManager>();
  const auto first = std::make_shared<eng::AudioClip>("dup", 0.1, nullptr);
  // Same name but separate objects, so comparing pointers shows which of the two was kept.
  other->audioClips = {first, std::make_shared<eng::AudioClip>("dup", 0.9, nullptr)};
  crowd::test::LogCapture log;
  Step();
  EXPECT_EQ(AudioManager::Instance(), other) << "a later manager replaces an earlier one";
  EXPECT_EQ(other->GetClipByName("dup"), first);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("two clips named \"dup\""), std::string::npos);
}

TEST_F(AudioManagerTest, DestroyingTheManagerClearsInstanceAndBaseSource) {
  // A Ref turns false once its object is destroyed. A raw pointer could not be tested after the
  // step.
  eng::Ref<eng::AudioSource> base = manager->baseSource();
  eng::Destroy(manager->gameObject());
  Step();
  EXPECT_EQ(AudioManager::Instance(), nullptr);
  EXPECT_FALSE(base);
}

}  // namespace
}  // namespace GGame

/*
 * Checks AudioSource playback, the listener volume and clip loading through the AudioEngine
 * module. The playback tests give a source a clip of known length, step the engine and ask
 * isPlaying on either side of the expected end. The loading tests use real content and one
 * malformed file. The last test opens a device and skips itself when none can be opened.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"

#include "audio/LogCapture.h"
#include "engine/EngineFixture.h"
#include "engine/core/Time.h"

#include <cstdlib>
#include <fstream>

namespace eng {
namespace {

class AudioSourceTest : public test::EngineTest {
protected:
  AudioSource* source = Make("player")->AddComponent<AudioSource>();
  // Half a second long; the playback tests choose their times around this length.
  std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>("beep", 0.5, nullptr);
};

TEST_F(AudioSourceTest, OneShotPlaysForItsLengthWhateverTheTimeScale) {
  source->clip = clip;
  source->Play();
  // Scaled time now stands still, yet the sound is still playing at 0.45 s and over at 0.55 s, so
  // its length is measured in unscaled time.
  Time::setTimeScale(0);
  RunSeconds(0.45);
  EXPECT_TRUE(source->isPlaying());
  RunSeconds(0.1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedOrDisabled) {
  source->clip = clip;
  source->loop = true;
  source->Play();
  // Six lengths of the clip; without loop it would have ended after the first.
  RunSeconds(3);
  EXPECT_TRUE(source->isPlaying());
  // Disabling ends playback just as Stop does, with no frame needed in between.
  source->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClip) {
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ListenerVolumeIsClamped) {
  AudioListener::setVolume(3);
  EXPECT_EQ(AudioListener::volume(), 1);
  AudioListener::setVolume(-1);
  EXPECT_EQ(AudioListener::volume(), 0);
}

TEST_F(AudioSourceTest, ContentClipsLoadWithTheirLengths) {
  auto& audio = engine.Module<AudioEngine>();
  for (const char* name : {"victory_2", "CashCounter", "Cash_Appear", "PopUp"}) {
    const auto loaded = audio.LoadResource(std::string("AudioClip/") + name);
    ASSERT_TRUE(loaded) << name;
    EXPECT_EQ(loaded->name(), name);
    EXPECT_GT(loaded->length(), 0.05) << name;
    EXPECT_LT(loaded->length(), 2.0) << name;
  }
  EXPECT_FALSE(audio.LoadResource("AudioClip/NoSuchClip"));
}

TEST_F(AudioSourceTest, MalformedFileIsReportedAndSkipped) {
  const auto path = std::filesystem::temp_directory_path() / "crowd_audio_bad.wav";
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // LoadFile reads it.
  std::ofstream(path) << "not a sound";
  crowd::test::LogCapture log;
  EXPECT_FALSE(engine.Module<AudioEngine>().LoadFile(path));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("not a RIFF/WAVE file"), std::string::npos) << log.lines()[0];
  std::filesystem::remove(path);
}

TEST_F(AudioSourceTest, MixerBackendPlaysOnTheDummyDriver) {
  // SDL reads this variable when audio is opened, so it must be set before OpenDevice. The final 1
  // replaces a value already in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto& audio = engine.Module<AudioEngine>();
  if (!audio.OpenDevice()) GTEST_SKIP() << "no SDL audio driver here";
  EXPECT_STREQ(audio.backend().name(), "SDL_mixer");
  source->clip = audio.LoadResource("AudioClip/PopUp");
  ASSERT_TRUE(source->clip);
  source->Play();
  AudioListener::setVolume(0.5f);
  EXPECT_TRUE(source->isPlaying());
  RunSeconds(0.2);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace eng

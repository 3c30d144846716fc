#include "engine/anim/Animation.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using eng::test::EngineTest;
using SimpleAnimation = EngineTest;

namespace {

// A reveal like an unlock clip: the part shows from the middle of the clip on.
struct Reveal {
  GameObject* part;
  std::vector<float> samples;
  AnimationClip Clip(std::string name, float length) {
    return {.name = std::move(name), .length = length, .loop = false, .sample = [this](float t) {
              samples.push_back(t);
              part->SetActive(t >= 0.5f);
            }};
  }
};

}  // namespace

TEST_F(SimpleAnimation, PlayRunsFromTheStartToTheEndOnce) {
  GameObject* go = Make("dorm");
  Reveal reveal{Make("roof", &go->transform()), {}};
  auto* anim = go->AddComponent<Animation>();
  anim->AddClip(reveal.Clip("DormUnlock", 1.0f));
  std::vector<std::string> ended;
  anim->clipEnded.Add([&](std::string_view name) { ended.emplace_back(name); });

  ASSERT_TRUE(anim->Play("DormUnlock"));
  EXPECT_FALSE(reveal.part->activeSelf());  // the look at time 0 applies at once
  RunSeconds(0.25);
  EXPECT_TRUE(anim->IsPlaying("DormUnlock"));
  EXPECT_FALSE(reveal.part->activeSelf());
  RunSeconds(0.5);
  EXPECT_TRUE(reveal.part->activeSelf());
  RunSeconds(1.0);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(ended, std::vector<std::string>{"DormUnlock"});
  EXPECT_FLOAT_EQ(reveal.samples.back(), 1.0f);

  anim->Play("DormUnlock");  // again from the start
  EXPECT_FALSE(reveal.part->activeSelf());
}

TEST_F(SimpleAnimation, SampleStopAndMissingClips) {
  GameObject* go = Make("room");
  Reveal reveal{Make("walls", &go->transform()), {}};
  auto* anim = go->AddComponent<Animation>();
  anim->AddClip(reveal.Clip("GLRL", 2.0f));

  anim->Sample("GLRL", 1.0f);  // straight to the end look, without playing
  EXPECT_TRUE(reveal.part->activeSelf());
  EXPECT_FALSE(anim->isPlaying());

  anim->Play("GLRL");
  RunSeconds(0.5);
  anim->Stop();
  const size_t samples = reveal.samples.size();
  RunSeconds(3.0);
  EXPECT_EQ(reveal.samples.size(), samples);  // stopped: the look stays as it was

  EXPECT_FALSE(anim->Play("NoSuchClip"));
  anim->Play("GLRL");
  EXPECT_FALSE(anim->Play("NoSuchClip"));
  EXPECT_TRUE(anim->IsPlaying("GLRL"));  // a missing clip leaves the playing one alone
}

TEST_F(SimpleAnimation, DisabledComponentFreezesTheClip) {
  GameObject* go = Make("port");
  Reveal reveal{Make("part", &go->transform()), {}};
  auto* anim = go->AddComponent<Animation>();
  anim->AddClip(reveal.Clip("BridgeUnlock", 1.0f));
  anim->Play("BridgeUnlock");
  RunSeconds(0.25);
  anim->setEnabled(false);
  const float frozen = anim->normalizedTime();
  RunSeconds(2.0);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), frozen);
  anim->setEnabled(true);
  RunSeconds(1.0);
  EXPECT_FALSE(anim->isPlaying());
}

/*
 * Checks scene loading and the queue that brings work from other threads into the frame. Scenes
 * are registered as builder functions, and a load or unload is only a request until the next step
 * carries it out. That is why the tests step after each request before they look for objects.
 */
#include <thread>

#include "EngineFixture.h"

using namespace eng;
using eng::test::EngineTest;
using Scenes = EngineTest;

TEST_F(Scenes, SingleLoadReplacesScenesButKeepsPersistentObjects) {
  int builds = 0;
  engine.scenes.Register("Start", [&](Scene& s) { s.CreateGameObject("start-obj"); });
  engine.scenes.Register("GamePlay", [&](Scene& s) {
    ++builds;
    s.CreateGameObject("level-obj");
  });
  std::vector<std::string> loaded, unloaded;
  engine.scenes.sceneLoaded.Add([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
  engine.scenes.sceneUnloaded.Add([&](Scene& s) { unloaded.push_back(s.name()); });

  engine.scenes.LoadScene("Start");
  Step();
  GameObject* keeper = engine.Find("start-obj");
  ASSERT_NE(keeper, nullptr);
  DontDestroyOnLoad(*keeper);
  Ref<GameObject> keeperRef(keeper);
  // Scenes can also be loaded by index in order of registration, so 1 means "GamePlay".
  engine.scenes.LoadScene(1);
  EXPECT_EQ(builds, 0);  // loads happen at the end of the frame
  Step();
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(keeperRef);
  EXPECT_NE(engine.Find("level-obj"), nullptr);
  EXPECT_EQ(engine.scenes.GetActiveScene().name(), "GamePlay");
  EXPECT_EQ(loaded, (std::vector<std::string>{"Start", "GamePlay"}));
  EXPECT_NE(std::find(unloaded.begin(), unloaded.end(), "Start"), unloaded.end());
}

TEST_F(Scenes, AdditiveLoadAndUnload) {
  engine.scenes.Register("Base", [](Scene& s) { s.CreateGameObject("base"); });
  engine.scenes.Register("CoinReward", [](Scene& s) { s.CreateGameObject("reward"); });
  engine.scenes.LoadScene("Base");
  Step();
  engine.scenes.LoadScene("CoinReward", LoadSceneMode::Additive);
  Step();
  EXPECT_NE(engine.Find("base"), nullptr);
  Ref<GameObject> reward(engine.Find("reward"));
  EXPECT_TRUE(reward);
  // An additive load leaves the active scene as it was, and unloading the added scene takes only
  // its own objects along.
  EXPECT_EQ(engine.scenes.GetActiveScene().name(), "Base");
  engine.scenes.UnloadScene("CoinReward");
  Step();
  EXPECT_FALSE(reward);
  EXPECT_NE(engine.Find("base"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsIgnored) {
  engine.scenes.LoadScene("Nope");
  // Only two lookups can fail, by name and by index; no scene is registered here, so 7 is out of
  // range.
  engine.scenes.LoadScene(7);
  Step();
  EXPECT_EQ(engine.scenes.GetSceneByName("Nope"), nullptr);
}

TEST_F(Scenes, MainThreadQueueRunsPostedWorkInTheFrame) {
  int ran = 0;
  std::thread worker([&] { engine.mainThread.Post([&] { ++ran; }); });
  // After the join the work has certainly been posted, so a count of 0 shows that it waits for the
  // frame.
  worker.join();
  EXPECT_EQ(ran, 0);
  Step();
  EXPECT_EQ(ran, 1);
}

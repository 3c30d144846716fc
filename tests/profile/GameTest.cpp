/*
 * Checks the shared services handed out by Game and the SROptions actions that change the stored
 * profile. Most tests seed the fixture's store, call Init so the profile takes up those values,
 * run an option, then compare the store with the profile. The order matters because Game::User()
 * keeps one object while each test gets a new store.
 */
#include "framework/events/EventManager.h"
#include "game/profile/Game.h"
#include "game/profile/SROptions.h"
#include "game/profile/SkinManager.h"
#include "game/profile/User.h"

#include "tests/profile/ProfileFixture.h"

#include <climits>

using GGame::Game;
using GGame::SROptions;

namespace {

class GameServices : public ProfileTest {};

TEST_F(GameServices, GameCreatesEachServiceOnceAndKeepsIt) {
  GGame::User& user = Game::User();
  EXPECT_EQ(&Game::User(), &user);
  EXPECT_EQ(&Game::SkinManager(), &Game::SkinManager());
  EXPECT_EQ(&Game::EventManager(), &Game::EventManager());
}

TEST_F(GameServices, AddCoinOptionsRaiseTheStoredCoins) {
  struct Case {
    void (SROptions::*option)();
    int expected;
  };
  const Case cases[] = {{&SROptions::AddCoin1, 6}, {&SROptions::AddCoin1000, 1005}, {&SROptions::AddCoin10000, 10005}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    store().SetInt("Coins", 5);
    // Loads the 5 just stored, so each case starts from it and not from the last total: 5 + 1000
    // gives 1005.
    Game::User().Init();
    (SROptions::Current().*c.option)();
    EXPECT_EQ(store().GetInt("Coins"), c.expected);
  }
  // Only 3 below the limit, so adding 10000 must stop at INT_MAX instead of overflowing.
  store().SetInt("Coins", INT_MAX - 3);
  Game::User().Init();
  SROptions::Current().AddCoin10000();
  EXPECT_EQ(store().GetInt("Coins"), INT_MAX);
}

TEST_F(GameServices, ClearPlayerPrefsEmptiesTheStoreButNotTheProfileInMemory) {
  store().SetInt("Coins1_1", 450);
  // Islands are set before Init so that island index 0 exists to take its 450 from Coins1_1.
  Game::User().SetIslands(ShippedIslands());
  Game::User().Init();
  SROptions::Current().ClearPlayerPrefs();
  EXPECT_TRUE(store().Keys().empty());
  EXPECT_EQ(Game::User().IslandCoins(0)->Value(), 450);
}

TEST_F(GameServices, LevelNumOptionWritesAtOnceAndAnnouncesTheChange) {
  Game::User().Init();
  std::vector<std::string> changed;
  // The handler holds a reference to a local vector, so it has to be removed before this test
  // returns.
  const auto id = SROptions::Current().PropertyChanged.Add([&](const std::string& p) { changed.push_back(p); });

  SROptions::Current().SetLevelNum(3);
  SROptions::Current().PropertyChanged.Remove(id);
  EXPECT_EQ(SROptions::Current().LevelNum(), 3);
  EXPECT_EQ(store().GetInt("LevelNum"), 3);
  EXPECT_EQ(changed, std::vector<std::string>{"LevelNum"});
}

}  // namespace

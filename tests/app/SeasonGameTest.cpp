// The new season in the game as the binary composes it: offered once every island is open, started only by a
// press, the islands closed again with raised prices, the bonus on what VIPs pay and on the HUD, the player's own
// things kept, and all of it kept by a restart.
#include <cmath>
#include <string>
#include <vector>

#include "app/GameLinks.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/Hiring.h"
#include "game/core/PlayerController.h"
#include "game/core/Progression.h"
#include "game/core/WelcomeBackPay.h"
#include "game/crowd/IslandWorkers.h"
#include "game/crowd/MoneyTable.h"
#include "game/economy/Worker.h"
#include "tests/app/ComposedGameFixture.h"
#include "ui/SeasonButton.h"

namespace app::test {
namespace {

constexpr int kSkin = 2;
constexpr int kShopCoins = 777;

class SeasonGameTest : public ComposedGameTest {
protected:
  /// A player on the last island with every island open, sound off, a skin and shop coins of their own.
  void EveryIslandOpen() {
    GGame::User& user = GGame::Game::User();
    user.FinishGuide.SetValue(true);
    for (const GGame::OpeningRule& o : GGame::Rules().openings) o.Flag().SetValue(true);
    for (int island = 1; island < GGame::Rules().IslandCount(); ++island)
      for (int part = 1; part <= 3; ++part) user.PortPart(island, part)->SetValue(0);
    user.SetLevelNum(GGame::Rules().IslandCount());
    user.SoundEnable.SetValue(false);
    user.PlayerSkin.SetValue(kSkin);
    user.Coins.SetValue(kShopCoins);
    // Workers hired on two islands (the one played among them), with a level and a measured income.
    eng::Prefs().SetInt(GGame::IslandWorkers::CountKey(GGame::Rules().IslandCount(), GGame::WorkerKind::Leader), 2);
    eng::Prefs().SetInt(GGame::IslandWorkers::CountKey(2, GGame::WorkerKind::Collector), 1);
    eng::Prefs().SetInt(GGame::IslandWorkers::LevelKey(1), 1);
    eng::Prefs().SetFloat(GGame::WorkerIncomeKey(1), 5.0f);
  }

  bool Shown(const char* name) const {
    const eng::GameObject* object = engine->Find(name);
    return object && object->activeInHierarchy();
  }
  static bool Offered(const char* button) { return eng::ui::FindButton(button) != nullptr; }

  static std::vector<int> Raised(const std::vector<int>& prices) {
    std::vector<int> raised;
    for (int p : prices) raised.push_back(static_cast<int>(std::lround(p * 1.25)));
    return raised;
  }

  /// What the second season looks like, in the store and on screen.
  void ExpectSecondSeason() {
    GGame::User& user = GGame::Game::User();
    EXPECT_EQ(eng::Prefs().GetInt(GGame::Season::kKey, 0), 2);
    EXPECT_EQ(user.LevelNum(), 1);
    for (const GGame::OpeningRule& o : GGame::Rules().openings) EXPECT_FALSE(o.Flag().Value()) << o.flag;
    EXPECT_EQ(user.BankedCoins(0)->Value(), 238) << "the start cash, 190, raised by a quarter with the prices";
    EXPECT_EQ(user.IslandCoins(0)->Value(), 238);
    EXPECT_EQ(user.RecruiterIdx(0)->Value(), 0);
    EXPECT_EQ(user.UnlockIslandCount(0)->Value(), 0);
    EXPECT_EQ(user.PortPart(1, 1)->Value(), 25) << "the first port part's 20, raised by a quarter";
    // Workers are per island: the new season's islands have none, and none walks.
    for (int island = 1; island <= GGame::Rules().IslandCount(); ++island) {
      EXPECT_EQ(GGame::IslandWorkers::Hired(island), 0) << island;
      EXPECT_EQ(GGame::IslandWorkers::Level(island), 0) << island;
      EXPECT_EQ(GGame::IslandWorkers::IncomeRate(island), 0.0f) << island;
    }
    EXPECT_EQ(engine->FindObjectOfType<GGame::Worker>(), nullptr);
    const GGame::IslandRules& first = *GGame::Rules().Island(1);
    const GGame::Hiring& hiring = app::GameLinks::Process().models->hiring;
    EXPECT_EQ(GGame::Rules().Island(1)->recruiterPrices, Raised(first.contentRecruiterPrices));
    EXPECT_EQ(GGame::Rules().Island(1)->guardPrices, Raised(first.contentGuardPrices));
    EXPECT_EQ(hiring.NextPrice(GGame::HireKind::Recruiter), Raised(first.contentRecruiterPrices)[0]);
    EXPECT_EQ(hiring.NextPrice(GGame::HireKind::Guard), Raised(first.contentGuardPrices)[0]);
    // Kept: the tutorial, the settings, the skin, the shop's coins.
    EXPECT_TRUE(user.FinishGuide.Value());
    EXPECT_FALSE(user.SoundEnable.Value());
    EXPECT_EQ(user.PlayerSkin.Value(), kSkin);
    EXPECT_EQ(user.Coins.Value(), kShopCoins);
    // The HUD says what the season pays; nothing is offered until every island is open again.
    ASSERT_TRUE(Shown("SeasonBonus"));
    EXPECT_EQ(engine->Find("SeasonBonus")->GetComponentInChildren<eng::ui::Text>()->text, "+10%");
    EXPECT_FALSE(Offered(GGame::SeasonButton::kHudButton));
    EXPECT_FALSE(Offered(GGame::SeasonButton::kBannerButton));
  }

  /// Collects `bundles` from the first money table with cash; what its island's banked balance rose by.
  int Collect(int bundles, int& bundleValue) {
    auto* table = eng::Engine::Current().FindObjectOfType<GGame::MoneyTable>();
    GGame::GamePlay* game = GGame::GamePlay::Instance();
    auto* avatar = game && game->player ? game->player->gameObject().GetComponent<eng::Collider>() : nullptr;
    if (!table || !avatar) return -1;
    bundleValue = table->Cashcount;
    const int before = GGame::Game::User().BankedCoins(table->IsNum)->Value();
    for (int i = 0; i < bundles && table->Landed() > 0; ++i) table->OnTriggerEnter(*avatar);
    return GGame::Game::User().BankedCoins(table->IsNum)->Value() - before;
  }
};

TEST_F(SeasonGameTest, ANewSeasonClosesTheIslandsRaisesPricesAndPaysABonusThatARestartKeeps) {
  EveryIslandOpen();
  Compose();
  // Offered on the all-islands banner and on the HUD; never started without a press.
  ASSERT_TRUE(RunUntil([] { return Offered(GGame::SeasonButton::kBannerButton); }, 2));
  EXPECT_TRUE(Offered(GGame::SeasonButton::kHudButton));
  RunSeconds(3);
  EXPECT_EQ(eng::Prefs().GetInt(GGame::Season::kKey, 0), 1);
  EXPECT_FALSE(Shown("SeasonBonus")) << "no bonus in the first season";
  EXPECT_NE(engine->FindObjectOfType<GGame::Worker>(), nullptr) << "the played island's workers walk";

  const eng::Ref<GGame::GamePlay> before = GGame::GamePlay::Instance();
  ASSERT_TRUE(Press(GGame::SeasonButton::kHudButton));
  ASSERT_TRUE(
      RunUntil([&] { return !before && GGame::GamePlay::Instance() && GGame::GamePlay::Instance()->IsStageReady; }, 10))
      << "the world is built again for the new season";
  ExpectSecondSeason();
  EXPECT_TRUE(Shown("Island1")) << "play goes on on island 1";
  EXPECT_FALSE(Shown("Island6"));

  // The next start, from the store as this session left it, with cash on the tables.
  engine.reset();
  engine = std::make_unique<eng::Engine>();
  for (int slot = 1; slot <= 8; ++slot) GGame::Game::User().MoneyTable(slot)->SetValue(20);
  Compose();
  ExpectSecondSeason();
  int value = 0;
  const int collected = Collect(10, value);
  EXPECT_GT(value, 0);
  EXPECT_EQ(collected, 11 * value) << "ten bundles pay a tenth more";
}

}  // namespace
}  // namespace app::test

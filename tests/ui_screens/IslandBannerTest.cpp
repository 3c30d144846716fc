#include "ui/IslandBanner.h"

#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "tests/engine/EngineFixture.h"
#include "ui/UIElements.h"

namespace GGame::test {
namespace {

class IslandBannerTest : public eng::test::EngineTest {
protected:
  void SetUp() override {
    eng::GameObject& holder = *Make("IslandBanner");
    eng::GameObject& pill = MakeElement(holder.transform(), "Banner", Place::Stretch());
    pill.SetActive(false);
    banner = holder.AddComponent<IslandBanner>();
    banner->pill = &pill;
    banner->line = &MakeLabel(pill.transform(), "Text", Place::Stretch(), "", 40, glm::vec4(1));
  }
  IslandBanner* banner = nullptr;
};

// The currency is told once per island and is remembered in the store; island 1's starting cash needs no word.
TEST_F(IslandBannerTest, TheCurrencyIsToldOnceAnIslandAndTheLineGoesAfterAWhile) {
  banner->AnnounceCurrency(1);
  EXPECT_EQ(banner->shown(), "");
  banner->AnnounceCurrency(2);
  EXPECT_EQ(banner->shown(), "Island 2 pays in gems");
  EXPECT_EQ(eng::Prefs().GetInt(std::string(IslandBanner::kCurrencyToldKey) + "2"), 1);
  RunSeconds(IslandBanner::kShowSeconds + 0.1);
  EXPECT_EQ(banner->shown(), "");
  banner->AnnounceCurrency(2);
  EXPECT_EQ(banner->shown(), "") << "told once";
  banner->AnnounceCurrency(4);  // each island's look names its currency
  EXPECT_EQ(banner->shown(), "Island 4 pays in rubies");
  banner->AnnounceCleared(1);
  EXPECT_EQ(banner->shown(), "Island 1 cleared!");
}

}  // namespace
}  // namespace GGame::test

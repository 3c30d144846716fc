/*
 * Scales the game's economy by the season being played and moves it on to the next one. Load takes
 * the rules and pushes out the raised hiring prices; from then on prices and pay are worked out
 * from the stored season count whenever they are asked for. Start resets the islands, raises the
 * count and rewrites stored costs and balances in one transaction, then tells listeners.
 */
#include "game/core/Season.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Trace.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Progression.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {
namespace {

constexpr int kMaxPercent = 1000;
constexpr int kPartsPerPort = 3;

// Limits the value to the int range before the cast, because a price compounded over many seasons
// can outgrow int and such a cast would be undefined.
int Clamped(double value) {
  return static_cast<int>(std::clamp(std::round(value), 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

std::optional<SeasonRules> ReadSeasonRules(ContentError& error) {
  auto doc = ReadContentJson(SeasonRules::kPath, error);
  if (!doc) return std::nullopt;
  if (!doc->is_object()) {
    error = {(ContentRoot() / SeasonRules::kPath).string(), "", "expected an object"};
    return std::nullopt;
  }
  SeasonRules rules;
  if (!ReadWholeNumber(*doc, SeasonRules::kPath, "priceRaisePercent", 0, kMaxPercent, rules.priceRaisePercent, error) ||
      !ReadWholeNumber(*doc, SeasonRules::kPath, "bonusPercent", 0, kMaxPercent, rules.bonusPercent, error))
    return std::nullopt;
  return rules;
}

void Season::Load(const SeasonRules& rules) {
  rules_ = rules;
  carry_ = 0;
  count_.Init();
  UseSeasonPrices();
}

void Season::UseSeasonPrices() const {
  UsePrices([this](int base) { return Price(base); });
}

int Season::Number() const { return std::max(1, count_.Value()); }

int Season::BonusPercent() const { return Clamped(static_cast<double>(Number() - 1) * rules_.bonusPercent); }

// The raise compounds: at 50 percent, season 3 asks 100 * 1.5 * 1.5 = 225 for a base of 100.
int SeasonPrice(const SeasonRules& rules, int season, int base) {
  const double factor = std::pow(1.0 + rules.priceRaisePercent / 100.0, std::max(0, season - 1));
  return Clamped(base * factor);
}

int Season::Price(int base) const { return SeasonPrice(rules_, Number(), base); }

// At 10 percent, a bundle of 7 owes 70 hundredths and pays 7; the next owes 70 + 70 = 140, pays 8
// and carries 40.
int Season::Paid(int value) {
  const int64_t owed = static_cast<int64_t>(value) * BonusPercent() + carry_;
  carry_ = static_cast<int>(owed % 100);
  const int64_t paid = value + owed / 100;
  return static_cast<int>(std::min<int64_t>(paid, std::numeric_limits<int>::max()));
}

Season::StartResult Season::Start() {
  if (!EveryIslandOpen()) return StartResult::NotEveryIslandOpen;
  User& user = Game::User();
  {
    eng::PreferenceTransaction together(eng::Prefs());
    user.ResetIslands();
    // Price reads this count, so it has to be raised before the loops below ask for prices.
    count_.SetValue(Number() + 1);
    // The ports ask this season's prices, as the hiring rows do (UseSeasonPrices), and each island's start cash
    // rises with them, so it still opens the island's first room.
    for (int island = 1; island < user.IslandCount(); ++island)
      for (int part = 1; part <= kPartsPerPort; ++part)
        if (IntAttrValue* cost = user.PortPart(island, part)) cost->SetValue(Price(cost->Default));
    for (int island = 0; island < user.IslandCount(); ++island)
      for (IntAttrValue* cash : {user.IslandCoins(island), user.BankedCoins(island)})
        if (cash) cash->SetValue(Price(cash->Default));
    user.SetLevelNum(1);
    eng::Prefs().SetInt(kMomentShownKey, 0);
  }
  // Hundredths still owed from the old season are dropped.
  carry_ = 0;
  UseSeasonPrices();
  eng::Trace::Event(kEvent, {{"season", Number()}});
  changed.Invoke(Number());
  return StartResult::Started;
}

}  // namespace GGame

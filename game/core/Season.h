#pragma once
// Season: the game after every island is open. The player may start a new season (never the game on its own):
// the islands start again from island 1, closed and with their start balances, every price raised by
// priceRaisePercent per season played before, while what VIPs pay earns bonusPercent more per season. Settings,
// skins, the shop and the season count are kept. The season being played is stored under kKey (1 for the first);
// a start is one store transaction, so a kill at any point of it leaves the old season or the new one whole.
// The composition owns the one Season; views and the crowd are handed it and observe `changed`.
#include <optional>

#include "engine/core/Event.h"
#include "framework/AttrValue.h"
#include "game/core/Content.h"

namespace GGame {

struct SeasonRules;

/// A price of the content as season `season` (1 for the first) asks it under these rules.
int SeasonPrice(const SeasonRules& rules, int season, int base);

struct SeasonRules {
  static constexpr const char* kPath = "season.json";
  int priceRaisePercent = 50;  ///< how much dearer every price is per season played before this one
  int bonusPercent = 10;       ///< how much more a VIP's bundle pays per season played before this one
};

/// Reads the rules at kPath under ContentRoot(); on a bad entry returns nothing and names the file and the entry.
std::optional<SeasonRules> ReadSeasonRules(ContentError& error);

class Season {
public:
  static constexpr const char* kKey = "Season";
  static constexpr const char* kEvent = "season";  ///< traced with the new season's number when one starts
  /// The all-islands moment, stored once shown; a new season clears it so the moment comes again.
  static constexpr const char* kMomentShownKey = "AllIslandsOpenShown";

  enum class StartResult { Started, NotEveryIslandOpen };

  explicit Season(const SeasonRules& rules = {}) : rules_(rules) {}
  Season(const Season&) = delete;
  Season& operator=(const Season&) = delete;

  /// Takes the content's rules and reads the stored season, after the store and the island rules are installed;
  /// the hiring prices in use become this season's.
  void Load(const SeasonRules& rules);

  /// The season being played, 1 for the first.
  int Number() const;
  /// What a VIP's bundle earns above its value, in percent (0 in the first season).
  int BonusPercent() const;
  /// A price of the content as this season asks it.
  int Price(int base) const;
  /// A bundle of `value` as this season pays it. The bonus's fractions are carried to the next bundle, so small
  /// bundles earn it too.
  int Paid(int value);

  /// A new season when every island is open: the islands reset, the season count raised, island 1 current.
  StartResult Start();

  eng::Event<int> changed;  ///< raised with the new season's number after a start is stored

private:
  /// The hiring prices of the rules in use raised for this season.
  void UseSeasonPrices() const;

  SeasonRules rules_;
  IntAttrValue count_{kKey, 1};
  int carry_ = 0;  ///< hundredths of a coin the bonus still owes
};

}  // namespace GGame

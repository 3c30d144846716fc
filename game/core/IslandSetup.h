#pragma once
// IslandSetup: what the game controller asks of the island game on its first frame, with the island index, and
// what the hall asks to sail to another island.
namespace GGame {

struct IslandSetup {
  virtual void InitHirePanel(int island) = 0;  ///< the hiring panel's Init
  virtual void SetCoinLevel() = 0;             ///< the coin counter shows the island's balance
  virtual void ChangeIsland(int island, bool back) = 0;
  /// Travels to the island as its gate does (stored island, panel, counter, followers, travel pop-up); false when
  /// a travel pop-up already shows.
  virtual bool SailTo(int island, bool back) = 0;

protected:
  ~IslandSetup() = default;
};

}  // namespace GGame

#pragma once
// IslandSetup: what the game controller asks of the island game on its first frame, with the island index.
namespace GGame {

struct IslandSetup {
  virtual void InitHirePanel(int island) = 0;  ///< the hiring panel's Init
  virtual void SetCoinLevel() = 0;             ///< the coin counter shows the island's balance
  virtual void ChangeIsland(int island, bool back) = 0;

protected:
  ~IslandSetup() = default;
};

}  // namespace GGame

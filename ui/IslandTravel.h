#pragma once
// IslandTravel: the travel pop-up switches the island at its animation event.
namespace GGame {

struct IslandTravel {
  virtual void ChangeIsland(int islandIndex, bool back) = 0;

protected:
  ~IslandTravel() = default;
};

}  // namespace GGame

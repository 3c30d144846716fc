#pragma once
// GameReports: what the controller tells the analytics about a level's life. The composition connects the
// analytics wrapper; without one (tools) the reports go nowhere.
namespace GGame {

struct GameReports {
  virtual void Entered() = 0;                            ///< the game's first frame
  virtual void LevelStarted(int level) = 0;              ///< each start of the game state
  virtual void LevelFirstStarted(int level) = 0;         ///< the first start of a level
  virtual void LevelSucceeded(int level) = 0;            ///< a success, as it happens
  virtual void SuccessShown(int level, int resets) = 0;  ///< the success screen is up
  virtual void LevelFailed(int level) = 0;               ///< a failure, as it happens
  virtual void LevelFirstFailed(int level) = 0;          ///< the first failure of a level
  virtual void FailShown(int level) = 0;                 ///< the fail screen is up

protected:
  ~GameReports() = default;
};

}  // namespace GGame

#pragma once
// GlassRound: a contestant crossing a glass bridge along two rows of glass points, the bridge room's round. Every
// second it jumps to the next point of a row drawn with even odds; each of the first three landings holds with even
// odds, the fourth always breaks (so a row needs at least four points), and a row that ends early has nothing to
// land on. A fall drops the contestant to the ground, where the bridge pays for it and it goes 1 s later.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/crowd/RoomRound.h"

namespace eng {
class Transform;
}

namespace GGame {

class CashRoom;

class GlassRound : public RoomRound {
public:
  /// Landings that may hold; the next one always breaks.
  static constexpr int kLuckyLandings = 3;
  static constexpr float kFallSpeed = 10.0f;

  GlassRound(std::vector<eng::Ref<eng::Transform>> tr1, std::vector<eng::Ref<eng::Transform>> tr2,
             eng::Ref<CashRoom> bridge);
  void Resume(GamePerson& person) override;
  /// Jumps started so far.
  int JumpsStarted() const { return jumps_; }

private:
  eng::Routine MoveNextGlass(GamePerson& person, std::vector<eng::Ref<eng::Transform>> tr1,
                             std::vector<eng::Ref<eng::Transform>> tr2, eng::Ref<CashRoom> bridge);
  void Landing(GamePerson& person, eng::Ref<CashRoom> bridge);
  void Fall(GamePerson& person);
  eng::Routine Luo(GamePerson& person, eng::Ref<CashRoom> bridge);

  std::vector<eng::Ref<eng::Transform>> row1_, row2_;
  eng::Ref<CashRoom> bridge_;
  int jumps_ = 0;
  eng::RoutineHandle stepping_;  // the jumping routine, stopped by the fall
  bool falling_ = false;
};

}  // namespace GGame

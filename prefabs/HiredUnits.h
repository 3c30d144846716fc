#pragma once
// HiredUnits: the hiring's crew in the game. A bought unit is made from the recruiter or guard template at the
// avatar and joins its retinue, remembering what it cost and which balance paid for it.
#include "engine/core/Object.h"
#include "game/core/HireCrew.h"
#include "game/core/Prefab.h"

namespace GGame {

class PlayerController;

class HiredUnits final : public HireCrew {
public:
  HiredUnits();

  /// The avatar the units join; set once it is built. Without one there is no room.
  eng::Ref<PlayerController> avatar;
  Prefab recruiter;
  Prefab guard;

  bool HasRoom() const override;
  void Join(HireKind kind, int price, Hiring& hiring) override;
};

}  // namespace GGame

#pragma once
// WoodenGame: the red-light room, the first game room of each island (idx 1 to 3). Contestants walk in through
// EnterPath to a free spot, where they stand until the doll turns away; each turn every seated contestant takes
// one step, and from the seventh step on a step may end in a shot. The room's start-up runs once; when its island
// is shown again an open room restarts its seating (one routine) and wakes the doll for anyone still seated.
#include <string_view>

#include "game/rooms/GameRoom.h"

namespace GGame {

class Doll;
class FirePoint;

class WoodenGame : public GameRoom {
public:
  using GameRoom::GameRoom;

  static constexpr const char* kUnlockState = "GLRL";
  /// Spot-local z a contestant walks to before its first step.
  static constexpr float kSpotZ = 0.25f;

  eng::Ref<eng::Transform> EnterDoor;  ///< scene point; nothing reads it
  eng::Ref<Doll> doll;

  /// First spot without a child, or null.
  eng::Transform* GetShape() const;
  /// Starts the doll when the room is full or its queue is dry and the doll rests.
  void DollRound();

  OpeningKind KindOfOpening() const override { return OpeningKind::Wooden; }
  std::string_view UnlockState() const override { return kUnlockState; }
  std::string_view Kind() const override { return "WoodenGame"; }

  void Start() override;
  void OnEnable() override;

protected:
  bool SeatNext() override;

private:
  void ToSpot(GamePerson& person, eng::Transform& spot);
  void Seated(GamePerson& person, eng::Transform& spot);
  bool AnybodySeated() const;

  bool startedOnce_ = false;
};

}  // namespace GGame

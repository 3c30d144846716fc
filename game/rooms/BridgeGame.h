#pragma once
// BridgeGame: the glass-bridge room of the second (idx 1) and third (idx 2) islands. Two lanes, left preferred:
// a lane carries one contestant at a time from the queue to the top of its ladder (3 s), then the contestant
// jumps from glass to glass until a pane breaks. Its start-up runs at its start and every time it becomes active.
#include <string_view>
#include <vector>

#include "game/rooms/GameRoom.h"

namespace GGame {

class BridgeGame : public GameRoom {
public:
  using GameRoom::GameRoom;

  static constexpr const char* kUnlockState = "BridgeUnlock";
  static constexpr int kLeftLane = 0;
  static constexpr int kRightLane = 1;

  /// Per lane: entry 0 at the foot of the ladder, entry 1 at its top.
  std::vector<eng::Ref<eng::Transform>> LeftLadderPoint, RightLadderPoint;
  /// Glass points of each lane's two rows, in jumping order (at least four each).
  std::vector<eng::Ref<eng::Transform>> LeftRowLeft, LeftRowRight, RightRowLeft, RightRowRight;

  /// 0 with the left ladder points when the left lane is free, else 1 with the right ones when that is free,
  /// else -1 with no points.
  int GetShape(std::vector<eng::Ref<eng::Transform>>& trans) const;
  /// Whether a lane carries a contestant to its ladder's top.
  bool LaneBusy(int lane) const;

  OpeningKind KindOfOpening() const override { return OpeningKind::Bridge; }
  std::string_view UnlockState() const override { return kUnlockState; }

  std::string_view Kind() const override { return "BridgeGame"; }

protected:
  bool SeatNext() override;

private:
  std::vector<eng::Ref<GamePerson>>& Lane(int lane) { return lane == kLeftLane ? LeftgamePeople : RightgamePeople; }
  void OnLadderTop(GamePerson& person, int lane);

  std::vector<eng::Ref<GamePerson>> LeftgamePeople, RightgamePeople;
};

}  // namespace GGame

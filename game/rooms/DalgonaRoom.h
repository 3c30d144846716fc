#pragma once
// DalgonaRoom: the second game room of the first and third islands (idx 1 and 3); on the second island (idx 2)
// it runs the marble room, which shows its parts only through its "MarbleUnlock" animation. Contestants walk to a
// free spot, sit and are shot after a random 1 to 3 s. Its start-up runs at its start and every time it becomes active, so an
// open room restarts its seating whenever its island is shown again.
#include <string_view>

#include "game/rooms/GameRoom.h"

namespace GGame {

class DalgonaRoom : public GameRoom {
public:
  using GameRoom::GameRoom;

  static constexpr const char* kDalgonaUnlockState = "DalgonaUnlock";
  static constexpr const char* kMarbleUnlockState = "MarbleUnlock";
  static constexpr int kMarbleIdx = 2;

  /// First spot without a child, or null.
  eng::Transform* GetShape() const;

  OpeningKind KindOfOpening() const override { return OpeningKind::Dalgona; }
  std::string_view UnlockState() const override;

  std::string_view Kind() const override { return "DalgonaRoom"; }

protected:
  void ShowOpen() override;
  bool SeatNext() override;
};

}  // namespace GGame

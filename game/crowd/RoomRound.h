#pragma once
// RoomRound: how a contestant plays in one kind of game room, from the moment the room has it in place until it
// dies. Each room kind has its own round (red-light steps, the dalgona wait, the glass crossing); the room gives a
// contestant its round (GamePerson::Play) and the round drives it through routines of the contestant itself, so a
// new room kind brings a new round and leaves the contestant alone. Hiding the island stops those routines; when
// it is shown again the round starts the routine of where the contestant is (Resume). However the round ends, the
// contestant's room pays once (GamePerson::PayOnce).
namespace GGame {

class GamePerson;

class RoomRound {
public:
  virtual ~RoomRound() = default;
  /// Starts the routine of the part of the round the contestant is in; nothing for a part no routine drives.
  virtual void Resume(GamePerson& person) = 0;
  /// The room moves the round on by one beat (the red-light doll turning its back); nothing for a round that runs
  /// by itself.
  virtual void Advance(GamePerson& person);
};

}  // namespace GGame

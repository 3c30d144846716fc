#pragma once
// GamePerson: a contestant. Born on a dorm's changing spot, it walks into the dorm's exit queue, follows the
// avatar, and dies in a room, playing the round the room gives it (RoomRound; the round kinds live with the rooms):
// shot after red-light steps or the dalgona wait, or fallen from the glass bridge. Whatever kills it, its room pays
// once (Das).
//
// Hiding its island stops its routines. What it was doing through one of them (changing clothes until an exit
// place frees, playing its round, leaving after its payout) is kept as its phase and started again when the
// island is shown; a phase cut short by the hiding starts again from where the contestant stands, and the payout
// still happens once.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "game/crowd/PerSon.h"

namespace GGame {

class CashRoom;
class Dorm;
class FirePoint;
class RoomRound;

enum class GamePersonType : int32_t { Wait = 0, Move = 1, ChangeClothes = 2, Wooden = 3 };

class GamePerson : public PerSon {
public:
  static constexpr const char* kStartGamePersonRoutine = "StartGamePerson";

  GamePersonType GameType = GamePersonType::Wait;
  eng::Ref<Dorm> dorm;                                ///< where it was created
  std::vector<eng::Ref<eng::GameObject>> DeathBlood;  ///< shown when shot
  bool Das = false;                                   ///< its payout has been triggered
  eng::Ref<FirePoint> tra1;                           ///< spot it was shot on

  GamePerson();
  ~GamePerson() override;

  /// Whether its room has been paid for it (it is dying).
  bool PaidOut() const { return Das; }

  /// Whether it stands in its queue place (rather than walking there): only then is it handed on.
  bool WaitsInPlace() const { return GameType == GamePersonType::Wait; }
  /// Plays the state of the current GameType (Wooden plays nothing).
  void GameAction();
  void GameWait();
  void GameMove();
  void GameDress();
  void GameClimb();
  void GameJump();
  void GameDalgona();
  void NormalBorn();

  /// Starts its way out of the dorm it was created in.
  void Init();
  /// Walks into exit slot idx of its dorm.
  void MoveExitZone(int idx);
  /// Starts its round in the room that has it in place; the round stays with it until it dies.
  void Play(std::unique_ptr<RoomRound> round);
  /// The round it plays, or null before a room gave it one.
  const RoomRound* Round() const { return round_.get(); }
  /// The room moves its round on by one beat: a red-light step, called by the doll.
  void MoveNextStep();
  /// The shot at it: the bullet (FireBullet), then off its spot (Death).
  void Shoot();
  /// Fires the shot at this contestant from its spot's FirePoint.
  void FireBullet();
  /// The shot has arrived: pays once and removes the contestant 1 s later.
  void DesGamSelf();
  /// The room pays for this contestant unless it already did.
  void PayOnce(CashRoom* room);

  /// Led by the avatar, it is on the move.
  void OnJoinAvatar(PlayerController& avatar) override;
  std::string_view WalkState() const override { return personstate::kSadWalk; }
  std::string_view IdleState() const override { return personstate::kSadIdle; }

  void OnEnable() override;
  void Update() override;

private:
  /// The routine-driven part of its life a contestant is in; None while tweens or other objects drive it.
  enum class Phase { None, Dressing, Playing, Leaving };
  /// Enters a phase and starts its routine (or leaves it for OnEnable while the island is hidden).
  void Begin(Phase phase);
  /// Starts the routine of the current phase.
  void Resume();

  void Act(GamePersonType type);
  eng::Routine StartGamePerson();
  void Death();
  eng::Routine DestroySelf();
  FirePoint* SpotFirePoint() const;

  Phase phase_ = Phase::None;
  std::unique_ptr<RoomRound> round_;  // the round of the room it plays in
};

}  // namespace GGame

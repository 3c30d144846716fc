#pragma once
// GameRoom: what the red-light, dalgona and bridge rooms share. A room is locked or unlocked by its profile flag.
// Locked, it shows its guard need (LockedLook); unlocked, it shows its parts and runs its seating routine "Cloths",
// which takes waiting contestants from the entry zone. Every death of one of its contestants makes each spectator
// in `vipPeople` pay once (PayVips). Each room kind brings the round its contestants play (RoomRound).
//
// Once its unlock zone completes it, the room shows MoneyStack, enables `anim`, plays its unlock state and starts
// seating. Each unlock state raises the animation event "ShowParts" at its start, which brings the entry zone,
// WoodenSelf, Characters and MoneyStack into view and lets the model rise.
#include <functional>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/crowd/CashRoom.h"
#include "game/crowd/LockedLook.h"
#include "game/crowd/Opening.h"

namespace eng {
class Animator;
class Transform;
namespace render {
class TextMesh;
}
}  // namespace eng

namespace GGame {

class Hiring;
class GamePerson;
class VipPerson;
class WoodenRoomEnter;
class BoolAttrValue;

class GameRoom : public CashRoom, public Opening, public eng::AnimationEventReceiver {
public:
  /// hiring: offered the guards the room needs (its locked look); it outlives the room.
  explicit GameRoom(Hiring& hiring) : look_(hiring) {}

  static constexpr const char* kClothsRoutine = "Cloths";
  static constexpr const char* kShowPartsEvent = "ShowParts";
  /// Seconds of each walk leg (to EnterPath, to the spot or ladder foot, up the ladder).
  static constexpr float kWalkSeconds = 1.0f;

  eng::Ref<eng::Transform> EnterPath;            ///< point inside the entrance
  std::vector<eng::Ref<eng::Transform>> Shapes;  ///< spots (FirePoint children); free while childless
  eng::Ref<WoodenRoomEnter> enterZone;
  eng::Ref<eng::GameObject> WoodenSelf;  ///< the room's model
  eng::Ref<eng::GameObject> Characters;  ///< decoration
  eng::Ref<eng::render::TextMesh> Num;   ///< NumNeed while locked
  eng::Ref<eng::GameObject> Unlock;      ///< locked marker, shown while locked and the prerequisite holds
  eng::Ref<eng::GameObject> MoneyStack;  ///< money display, shown once open
  eng::Ref<eng::Animator> anim;
  int NumNeed = 3;  ///< guards still needed to unlock
  std::vector<eng::Ref<VipPerson>> vipPeople;
  int idx = 1;

  /// Whether the room's flag is set (false for an idx without one).
  bool GetBool() const;
  void Init();
  /// Starts the seating routine "Cloths" (a running one is replaced, so there is only ever one).
  void StartCloth();
  /// The walk check on a contestant walking in.
  void PlayMove(GamePerson& person);
  /// Every spectator pays once, in list order.
  void PayVips() override;
  /// The profile flag of this room, or null for an idx without one; by default its opening's.
  virtual BoolAttrValue* Flag() const;
  /// The animator state the unlock zone plays.
  virtual std::string_view UnlockState() const = 0;
  /// The room's kind as trace events name it ("WoodenGame", "DalgonaRoom", "BridgeGame").
  virtual std::string_view Kind() const = 0;

  bool HandleAnimationEvent(std::string_view handler) override;

  // --- as an opening
  int Slot() const override { return idx; }
  int& NeedLeft() override { return NumNeed; }
  LockedLook& Look() override { return look_; }
  bool IsOpen() const override;
  /// Shows MoneyStack, plays the unlock state (without an animator the parts show at once) and starts seating.
  void ShowOpened() override;

  /// The start-up (animator off, Init) runs once the builder has set the room up, and again every time the room
  /// becomes active; the red-light room has its own.
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

protected:
  /// Whether Unlock may show while the room is locked; by default its opening's rule.
  virtual bool Prerequisite() const;
  /// Starts the locked look; the first start-up calls it.
  void FollowLook();
  /// Shows the parts an open room shows through Init (the marble room leaves them to its animation).
  virtual void ShowOpen();
  /// One pass of the seating routine: takes a contestant when there is room; false when nothing was taken.
  virtual bool SeatNext() = 0;
  /// Walks a contestant in world space to `to` over kWalkSeconds with the walk check, then calls `then`.
  void WalkTo(GamePerson& person, glm::vec3 to, std::function<void()> then);
  /// Walks a contestant in its parent's space to `to` over kWalkSeconds with the walk check, then calls `then`.
  void WalkToLocal(GamePerson& person, glm::vec3 to, std::function<void()> then);
  /// Takes the entry zone's last waiting contestant out of its place; null when nobody waits.
  GamePerson* TakeFromQueue();
  /// Whether somebody waits in the entry queue.
  bool QueueWaiting() const;
  void ShowParts();
  void SetPartsActive(bool active);
  /// Prepares a contestant leaving the queue: it stops following, walks (Move) and faces EnterPath.
  void StartWalkIn(GamePerson& person);
  /// Takes the next queued contestant onto `spot` and walks it to the room's door; `atDoor` goes on from there
  /// (only while the contestant, the spot and the room still exist). False when there is no spot or nobody waits.
  bool WalkInTo(eng::Transform* spot, std::function<void(GamePerson&, eng::Transform&)> atDoor);

private:
  void StartUp();
  eng::Routine Cloths();

  LockedLook look_;
};

}  // namespace GGame

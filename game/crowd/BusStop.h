#pragma once
// BusStop: where newcomers enter an island. Unlocked (its profile flag set), it sends a bus every 10 s (less with
// the island's bus upgrade, from the next bus on) while one of
// its 7 queue slots is free and hands the avatar one waiting person every 0.5 s while the avatar stands in its zone
// (also when the avatar opened it from inside); a worker standing in it is served the same way, at its own beat.
// Locked, it shows its need (LockedLook) and its unlock zone (an OpeningZone on the same object) pays in the
// avatar's recruiters; the last one opens it for good.
//
// The slots are a SlotQueue: they fill lowest first and are handed over highest waiting first.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/AttrValue.h"
#include "game/core/Prefab.h"
#include "game/core/Upgrades.h"
#include "game/crowd/LockedLook.h"
#include "game/crowd/Opening.h"
#include "game/crowd/SlotQueue.h"

namespace eng {
class Animator;
namespace render {
class TextMesh;
}
}  // namespace eng

namespace GGame {

class Hiring;
class NormalPerson;
class PlayerController;
class Tutorial;

class BusStop : public eng::Behaviour, public Opening, public eng::AnimationEventReceiver {
public:
  static constexpr int kSlotCount = 7;
  static constexpr float kBusInterval = 10.0f;
  static constexpr float kHandOverSeconds = 0.5f;
  static constexpr const char* kMoveNormalRoutine = "MoveNormal";
  static constexpr const char* kPlayerRoutine = "PlayerNoraml";
  static constexpr const char* kUnlockState = "BusStopUnlock";
  /// Animation event of "BusStopUnlock" that brings the stop's model into view.
  static constexpr const char* kRevealEvent = "ShowStop";

  /// upgrades: the interval between buses bought on the stop's island; tutorial: gates the hand-over; hiring:
  /// offers the recruiters the stop needs and opens its guard row when the stop opens during the tutorial. All
  /// outlive the stop.
  BusStop(const Upgrades& upgrades, Tutorial& tutorial, Hiring& hiring)
      : look_(hiring), upgrades_(upgrades), tutorial_(tutorial), hiring_(hiring) {}

  // --- fields
  SlotQueue<NormalPerson> normals;   ///< the queue, 7 slots once built
  std::vector<glm::vec3> locations;  ///< local position of each slot
  float timer = 10;                  ///< kept for the editor; the interval is kBusInterval
  Prefab bus;
  eng::Ref<eng::Transform> island;          ///< parent of new persons
  glm::vec3 startpos{60, 0, -29};           ///< where buses appear (world)
  glm::vec3 PerSonPos{40.22f, 0, -29.03f};  ///< where persons leave the bus (world)
  eng::Ref<eng::GameObject> FullMark;
  eng::Ref<eng::GameObject> BusStopSelf;
  eng::Ref<eng::GameObject> Charactor;
  eng::Ref<eng::render::TextMesh> Numb;  ///< recruiters still needed
  eng::Ref<eng::GameObject> Head;        ///< locked marker, shown while the prerequisite holds
  eng::Ref<PlayerController> player;
  int NumNeed = 2;
  int BusStopIdx = 1;  ///< its slot among the content's stops
  int islandNum = 0;   ///< island index; picks the bus road
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::GameObject> Zone;

  // --- operations
  /// The stop's unlock flag (null for a slot the content has no stop for).
  BoolAttrValue* GetBool() const;
  bool Unlocked() const;
  /// Applies the locked or unlocked look.
  void Init();
  void AddLocations();
  /// First empty slot, or -1.
  int GetStopNormalIdx() const;
  /// Highest slot holding a waiting person, or -1.
  int GetStopNormalLast() const;
  /// Puts a person into a slot: the slot is reserved until the person arrives.
  void Reserve(int slot, NormalPerson& person);
  /// A person reached its slot: FullMark shows when no slot is left empty.
  void Arrived();
  /// Shows the stop's model and decoration.
  void Reveal();
  bool HandleAnimationEvent(std::string_view handler) override;

  // --- as an opening
  OpeningKind KindOfOpening() const override { return OpeningKind::BusStop; }
  int Slot() const override { return BusStopIdx; }
  int& NeedLeft() override { return NumNeed; }
  LockedLook& Look() override { return look_; }
  bool IsOpen() const override;
  /// Plays "BusStopUnlock" and starts the buses; during the tutorial the hiring opens its guard row.
  void ShowOpened() override;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

private:
  eng::Routine MoveNormal();
  eng::Routine ServeCarrier(eng::Ref<PlayerController> avatar);
  void SendBus();
  void StartBuses();

  LockedLook look_;
  bool setUp_ = false;
  const Upgrades& upgrades_;
  Tutorial& tutorial_;
  Hiring& hiring_;
};

}  // namespace GGame

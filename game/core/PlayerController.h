#pragma once
// PlayerController: the player's avatar. It walks along playerMoveDir (written by the joystick or the keyboard)
// and carries a formation of 67 places behind it: places 0 to 6 are near places whose follower is a child of the
// avatar and moves rigidly with it; places 7 to 66 are far places whose follower is attached to the island and walks
// after the place's marker. The object carries the tag "Player". A worker's carrier is the same component on an
// object tagged "Worker" (CreateWorkerCarrier), steered by its Worker instead of the joystick.
//
// A taker takes a follower away through TakeAway: it clears the entry of perSons at the follower's playpersonIdx
// and the entry of the kind list, sets playpersonIdx to -1 and stops the following. A freed place stays empty until
// the next follower of any kind fills the lowest empty place.
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/Delegate.h"
#include "game/core/AvatarIslands.h"
#include "game/core/Follower.h"
#include "game/core/Prefab.h"
#include "game/core/Upgrades.h"

namespace eng {
class Animator;
class Rigidbody;
}  // namespace eng

namespace GGame {

class Hiring;
class Tutorial;

class PlayerController : public eng::Behaviour {
public:
  static constexpr const char* kTag = "Player";
  static constexpr const char* kIdleState = "Idle";
  static constexpr const char* kWalkingState = "Walking";
  /// Trace event when the avatar starts or stops walking, with its ground position.
  static constexpr const char* kWalkEvent = "walk";
  static constexpr int kPlaceCount = 67;
  static constexpr int kNearPlaceCount = 7;
  static constexpr int kMarkerCount = kPlaceCount - kNearPlaceCount;
  static constexpr int kNormalCapacity = 28;
  static constexpr int kGameCapacity = 29;
  static constexpr int kRecruiterCapacity = 10;
  /// MoveSpeed while a drag steers; walking speed is MoveSpeed / 60 units per second.
  static constexpr float kSteerSpeed = 450.0f;
  /// Seconds a collected person or contestant takes to walk into its place.
  static constexpr float kJoinSeconds = 0.5f;
  /// Seconds a near follower takes to turn to the avatar's heading.
  static constexpr float kTurnSeconds = 1.0f;

  /// tutorial and hiring: what the first followers move on (the guide's step, the guard row); islands: where far
  /// followers go back; upgrades: the walking speed bought on the avatar's island. All outlive the avatar.
  PlayerController(Tutorial& tutorial, Hiring& hiring, AvatarIslands& islands, const Upgrades& upgrades)
      : tutorial_(tutorial), hiring_(hiring), islands_(islands), upgrades_(upgrades) {}

  /// Local offset of formation place `place` (0 to 66) in the avatar's units; y is 0.
  static glm::vec3 PlaceOffset(int place);

  // --- fields
  eng::Ref<eng::Animator> anim;                               ///< the avatar's animator ("Idle", "Walking"); null: none
  std::array<glm::vec3, kPlaceCount> poss{};                  ///< formation places, filled at Start
  Prefab Empty;                                               ///< template of an empty marker (default: a bare object)
  std::array<eng::Ref<eng::Transform>, kMarkerCount> emptys;  ///< marker m stands at place m + 7
  eng::Ref<eng::Transform> Island;                            ///< where followers in far places are attached
  std::array<eng::Ref<Follower>, kPlaceCount> perSons;
  std::array<eng::Ref<Follower>, kNormalCapacity> NormalPersons;
  std::array<eng::Ref<Follower>, kGameCapacity> gamePerson;
  std::array<eng::Ref<Follower>, kRecruiterCapacity> recruiters;
  eng::Ref<eng::Rigidbody> rigi;  ///< the avatar's body; null: it moves its transform itself
  glm::vec3 playerMoveDir{0.0f};  ///< walking direction, written by the joystick
  float MoveSpeed = 0;            ///< kSteerSpeed while a drag steers, 0 otherwise
  float steerShare = 1.0f;        ///< share of MoveSpeed the stick's deflection asks for, 0 to 1 (keys: 1)
  bool First = true;              ///< lets the tutorial step 2 -> 3 advance once
  bool First1 = true;             ///< lets the tutorial step 6 -> 7 advance once
  /// Most followers it holds at once; a worker carries fewer than the formation's places.
  int carryLimit = kPlaceCount;
  /// 0 for the avatar; a worker's own number, so a zone keeps one hand-over per carrier (HandOverRoutine).
  int carrierNumber = 0;
  /// Whether its walks are traced ("walk"); workers walk untraced.
  bool traceWalks = true;
  /// Raised with the coins of each bundle it takes from a money table, once they are banked.
  Delegate<int> onBanked;

  // --- operations other components call
  /// Takes a collected person into the lowest empty place; false (the caller keeps it) when full.
  bool AddNormalPerson(Follower& normal);
  /// Takes a contestant; false when full.
  bool AddGamePerson(Follower& gamer);
  /// Takes a hired unit and puts it at its place at once; when full the unit stays where it is.
  void AddHiredUnit(Follower& gamer);
  /// Followers it holds now, of every kind.
  int Carried() const;
  /// Lowest empty index of the list; -1 when full (or at carryLimit).
  int GetPerSonIdx() const;
  int GetNormalPerSonIdx() const;
  int GetGamePerSonIdx() const;
  int GetRecuPerSonIdx() const;
  /// Highest occupied index; -1 when empty.
  int GetLastNormalPerSonIdx() const;
  int GetLastGamePerSonIdx() const;
  /// Lowest index of recruiters holding a unit whose IsRecruit() equals Recru; -1 when none.
  int GetLastrecruitersIdx(bool Recru) const;
  /// Every follower walks (drag start and every drag event).
  void MovePerson();
  /// Every follower stands (drag end).
  void StopMovePerson();
  /// Takes the follower of a kind list's entry off the avatar (see above); null, with the entry cleared, when it
  /// held none.
  Follower* TakeAway(eng::Ref<Follower>& entry);
  /// Attaches far places to island IDXIS (the avatar's island from now on) and removes every follower.
  void Clear(int IDXIS);
  /// Plays a state on the avatar's animator ("Idle", "Walking").
  void PlayAnim(std::string_view state);
  /// The avatar animator's current state; "" without an animator.
  std::string AnimState() const;

  void Awake() override;
  void Start() override;
  void Update() override;

private:
  /// Parents the follower, stores it in perSons and the kind list, and says whether it took a near place.
  bool Seat(Follower& follower, int place, eng::Ref<Follower>& kindSlot);
  void WalkInto(Follower& follower, int place);
  void SettleNear(Follower& follower);
  void SettleFar(Follower& follower, int place);
  /// Walks and follows when the avatar walks, else stands.
  void KeepPace(Follower& follower);
  void BuildFormation();
  void Walk();
  void Move(glm::vec3 velocity);
  void TraceWalking(bool walking);

  bool walking_ = false;
  int islandIndex_ = 0;  // the island it walks on, set by Clear
  Tutorial& tutorial_;
  Hiring& hiring_;
  AvatarIslands& islands_;
  const Upgrades& upgrades_;
};

}  // namespace GGame

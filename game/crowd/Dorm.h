#pragma once
// Dorm: turns newcomers into contestants. Unlocked (its profile flag set), it walks waiting persons from its enter
// zone along EnterPath onto free changing spots, one per frame, where they change clothes; the contestants walk
// into the exit zone by themselves. A spot is free while it has no child. Locked, it shows its guard need; the
// unlock zone plays "DormUnlock", whose reveal event shows the zones and the model, and calls StartCloth.
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/AttrValue.h"

namespace eng {
class Animator;
namespace render {
class TextMesh;
}
}  // namespace eng

namespace GGame {

class Hiring;
class DormEnterZone;
class DormExitZone;
class NormalPerson;

class Dorm : public eng::Behaviour, public eng::AnimationEventReceiver {
public:
  /// hiring: offers the guards the dorm needs; it outlives the dorm.
  explicit Dorm(Hiring& hiring) : hiring_(hiring) {}

  static constexpr const char* kClothsRoutine = "Cloths";
  static constexpr const char* kUnlockState = "DormUnlock";
  /// Animation event of "DormUnlock" that brings the dorm's parts into view.
  static constexpr const char* kRevealEvent = "ShowDorm";
  static constexpr float kWalkSeconds = 1.0f;

  eng::Ref<eng::Transform> EnterDoor, ExitDoor;
  eng::Ref<eng::Transform> EnterPath;
  eng::Ref<eng::Transform> ExitPath;
  std::vector<eng::Ref<eng::Transform>> Shapes;  ///< changing spots
  eng::Ref<DormEnterZone> enterZone;
  eng::Ref<DormExitZone> exitZone;
  eng::Ref<eng::GameObject> DormSelf;
  eng::Ref<eng::GameObject> Charact;
  eng::Ref<eng::render::TextMesh> Num;  ///< guards still needed
  eng::Ref<eng::GameObject> Unlock;     ///< locked marker
  eng::Ref<eng::Animator> anim;
  int NumNeed = 3;
  int DormIdx = 1;
  int idx = 1;  ///< its slot among the content's dorms

  /// The dorm's flag (null for a slot the content has no dorm for); shows Unlock exactly when locked and the prerequisite holds.
  BoolAttrValue* GetBool();
  bool Unlocked();
  void Init();
  /// Starts the change-of-clothes routine (once; a running one is kept).
  void StartCloth();
  /// First changing spot without a child, or null.
  eng::Transform* GetShape() const;
  /// The walk check for a person on its way in.
  void PlayMove(NormalPerson& person);
  /// Shows the zones, the model and the decoration.
  void Reveal();
  bool HandleAnimationEvent(std::string_view handler) override;

  void Start() override;
  void OnEnable() override;
  void Update() override;

private:
  eng::Routine Cloths();
  void WalkIn(NormalPerson& person, eng::Transform& spot);
  bool Prerequisite() const;
  /// Whether the dorm's need was added to the hiring panel's guard offer (once per run).
  bool NeedOffered() const { return !canadd; }

  bool canadd = true;
  bool setUp_ = false;
  Hiring& hiring_;
};

}  // namespace GGame

#pragma once
// Dorm: turns newcomers into contestants. Unlocked (its profile flag set), it walks waiting persons from its enter
// zone along EnterPath onto free changing spots, one per frame, where they change clothes; the contestants walk
// into the exit zone by themselves. A spot is free while it has no child. Locked, it shows its guard need
// (LockedLook); once its unlock zone completes it, it plays "DormUnlock", whose reveal event shows the zones and the
// model, and starts changing clothes.
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/AttrValue.h"
#include "game/crowd/LockedLook.h"
#include "game/crowd/Opening.h"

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

class Dorm : public eng::Behaviour, public Opening, public eng::AnimationEventReceiver {
public:
  /// hiring: offered the guards the dorm needs (its locked look); it outlives the dorm.
  explicit Dorm(Hiring& hiring) : look_(hiring) {}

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

  /// The dorm's flag (null for a slot the content has no dorm for).
  BoolAttrValue* GetBool() const;
  bool Unlocked() const;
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

  // --- as an opening
  OpeningKind KindOfOpening() const override { return OpeningKind::Dorm; }
  int Slot() const override { return idx; }
  int& NeedLeft() override { return NumNeed; }
  LockedLook& Look() override { return look_; }
  bool IsOpen() const override;
  /// Plays "DormUnlock" and starts changing clothes.
  void ShowOpened() override;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

private:
  eng::Routine Cloths();
  void WalkIn(NormalPerson& person, eng::Transform& spot);

  LockedLook look_;
  bool setUp_ = false;
};

}  // namespace GGame

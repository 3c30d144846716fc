#pragma once
// GuardUnlock: what the guard unlock zones of dorms and rooms share. While the avatar stands in the zone of a
// locked building (and the tutorial allows it), the pay-in routine "UnlockStop" calls the avatar's guards in one
// by one until the building's NumNeed is met; the last arrival opens the building for good.
//
// One pay-in per zone: a contact while one runs is ignored, and leaving the zone does not stop it. Guards already
// walking in count as spent, so exactly NumNeed guards are taken; the completion runs once.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace eng::render {
class TextMesh;
}

namespace GGame {

class BoolAttrValue;
class IntAttrValue;
struct OpeningRule;
class PlayerController;
class Recruiter;

class GuardUnlock : public eng::Behaviour {
public:
  static constexpr const char* kPayInRoutine = "UnlockStop";
  /// Seconds a guard walks into the zone; the routine waits as long between two guards.
  static constexpr float kWalkSeconds = 0.5f;

  /// Whether the pay-in routine runs now.
  bool PayingIn() const { return IsRoutineRunning(kPayInRoutine); }

  /// The parts of the opened building the shared steps touch; need is null while the building is unset.
  struct Building {
    int* need = nullptr;                    ///< the building's NumNeed
    eng::render::TextMesh* num = nullptr;   ///< its need label (Num)
    eng::GameObject* unlockMark = nullptr;  ///< its locked marker (Unlock)
    BoolAttrValue* flag = nullptr;          ///< its unlock flag
    int idx = 0;                            ///< its idx
  };

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;

protected:
  virtual Building Target() = 0;
  /// The tutorial condition for a contact.
  virtual bool GuideAllowsContact() const = 0;
  /// The member's own completion steps, with CompleteCommon at the place the member needs it.
  virtual void Complete() = 0;
  /// Class name for the trace ("UnlockZone", ...).
  virtual std::string_view Kind() const = 0;

  /// Flag set, the hire count and banked balance settled, the opening's island counter raised (if it counts
  /// toward one), then the way checks. opening is the building's rule (null when the content has none).
  void CompleteCommon(const OpeningRule* opening);

private:
  eng::Routine UnlockStop(eng::Ref<PlayerController> avatar);
  void SpendGuard(PlayerController& avatar, int entry);
  void GuardArrived();

  int num = 0;       // the building's NumNeed when the zone first became active
  int cust = 0;      // prices of the guards spent so far
  int walking_ = 0;  // guards taken from the avatar and not yet arrived
};

}  // namespace GGame

#pragma once
// GuardUnlock: what the guard unlock zones of dorms and rooms share. While the avatar stands in the zone of a
// locked building (and the tutorial allows it), it pays in the avatar's guards (PayIn) until the building's
// NumNeed is met; the last arrival opens the building for good.
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/crowd/PayIn.h"

namespace eng::render {
class TextMesh;
}

namespace GGame {

class BoolAttrValue;
class Hiring;
class Tutorial;
class IntAttrValue;
struct OpeningRule;

class GuardUnlock : public PayIn {
public:
  /// tutorial: gates the contact and moves on at the openings it teaches; hiring: its hire count and banked
  /// balance take the spent guards. Both outlive the zone.
  GuardUnlock(Tutorial& tutorial, Hiring& hiring) : tutorial_(tutorial), hiring_(hiring) {}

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

  Tutorial& tutorial_;
  Hiring& hiring_;

private:
  int* PayInNeed() override { return Target().need; }
  void ShowNeedLeft(int left) override;
  bool PayInDone() override;
  void CompletePayIn() override { Complete(); }
};

}  // namespace GGame

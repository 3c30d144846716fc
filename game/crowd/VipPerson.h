#pragma once
// VipPerson: a spectator beside a game room, masked in gold. Each death in its room makes it pay one bundle: the
// bundle appears at StartPos, grows while it rises to MidPos, then joins its table's stack. Its cash-fly and
// confetti show for a second; hiding the island meanwhile (or paying while it is hidden) turns them off.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/Prefab.h"
#include "game/crowd/TableLinks.h"

namespace eng::render {
class TextMesh;
}

namespace GGame {

class Tutorial;

class MoneyTable;

class VipPerson : public eng::Behaviour {
public:
  /// tutorial: its first payment moves the guide to the table and shows the guide line again.
  explicit VipPerson(Tutorial& tutorial) : tutorial_(tutorial) {}

  static constexpr const char* kHideCashRoutine = "CloseCah";
  static constexpr float kEffectSeconds = 1.0f;
  static constexpr float kRiseSeconds = 1.0f;

  eng::Ref<eng::GameObject> CashFly;                     ///< shown for a second when it pays
  eng::Ref<eng::GameObject> ConfettiDirectionalRainbow;  ///< shown for the same second
  eng::Ref<GGame::MoneyTable> MoneyTable;                ///< the table it pays onto
  Prefab Cash;                                           ///< one bundle
  glm::vec3 StartPos{-0.05f, 0.005f, 0.025f};            ///< local to the VIP's parent
  glm::vec3 MidPos{-0.05f, 0.035f, 0.025f};
  eng::Ref<eng::render::TextMesh> text;  ///< "+" and one bundle's value

  /// Pays one bundle onto MoneyTable.
  void ThrowCash();

  void OnDisable() override;

private:
  eng::Routine HideCash();
  void HideEffects();

  Tutorial& tutorial_;
};

}  // namespace GGame

#pragma once
// UnlockPort: one of the three parts of the port to the next island, paid in cash. While the avatar stands in its
// zone the routine "UnlockParts" drains the island's coins into the part's remaining cost, about a twentieth of
// the smaller of the two per 0.02 s tick (at least 1), so a part is always finished when the coins cover it. The
// coins come off both balances, so a restart does not hand them back. Remaining cost and balances are stored at
// every tick: a half-paid part stays half paid. The tick after the one that clears the cost finishes the part, or
// the avatar leaving before it, or its island being hidden before it; a part found paid but unfinished finishes
// when the avatar enters it. Hiding the island mid-payment lets full-screen ads show again. A finished part
// completes through the island-openings model, which opens the island's port walls once every part is paid.
//
// Children: the first is the finished part, the second the payment area.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Animator;
namespace render {
class TextMesh;
}
}  // namespace eng

namespace GGame {

class IntAttrValue;
class IslandOpenings;

class UnlockPort : public eng::Behaviour {
public:
  /// openings: the model the finished part completes through; it outlives the port.
  explicit UnlockPort(IslandOpenings& openings) : openings_(openings) {}

  static constexpr const char* kPayRoutine = "UnlockParts";
  static constexpr const char* kSuccState = "UnlockBridge";
  static constexpr float kTickSeconds = 0.02f;
  static constexpr int kTicks = 20;

  int NumNeed = 0;                       ///< editor value; nothing reads it
  int UnlockLevelNum = 1;                ///< the island the port stands on: n crosses from island n to n + 1
  int UnlockLevelPart = 1;               ///< 1 to 3
  eng::Ref<eng::render::TextMesh> Text;  ///< remaining cost
  eng::Ref<eng::Animator> anim;

  /// Remaining cost of this part ("UnLock2_1" ...); null for a crossing or part outside the table.
  IntAttrValue* GetIntAttr() const;
  /// Spendable balance the part is paid from ("Coins1" or "Coins2"); null outside the table.
  IntAttrValue* GetCoins() const;
  /// Banked balance of the same island.
  IntAttrValue* GetBankedCoins() const;
  /// Plays the completion animation and shows the finished part.
  void UnlockSucc();
  /// Coins taken per tick for a remaining cost and a balance: max(1, min(R, C) / 20) when both are positive.
  static int Step(int remaining, int coins);
  bool Paid() const;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void OnDisable() override;

private:
  eng::Routine UnlockParts();
  void ShowFinished(bool finished);
  void WriteText();

  IslandOpenings& openings_;
  bool completed_ = false;  // UnlockSucc ran, or the part was found finished at start
};

}  // namespace GGame

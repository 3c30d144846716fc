#pragma once
// MoneyTable: a table VIPs pay cash bundles onto. The stack's height is stored under the table's `num` key the moment a
// VIP pays (the bundle's rise to the table is only its picture) and rebuilt at start, whatever its size; only the
// bundles drawn (`objs`, bottom first) are bounded. While the avatar (or a worker) stands on the table it takes one
// landed bundle per physics step from the top; the bundle's value is credited to both balances of island IsNum the
// moment it leaves, in the same store transaction as the table's new height, and the flight to the avatar is only
// its animation. A bundle is worth Cashcount at the island's bundle upgrade (BundleValue), shown on the label at once
// when a level is bought. The table the tutorial leads to (`First`) also ends the tutorial.
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/AttrValue.h"
#include "game/core/Prefab.h"
#include "game/core/TutorialStep.h"
#include "game/core/Upgrades.h"
#include "game/crowd/TableLinks.h"
#include "game/profile/Wallet.h"

namespace eng::render {
class TextMesh;
}

namespace GGame {

class Hiring;
class Tutorial;

class PlayerController;

class MoneyTable : public eng::Behaviour {
public:
  /// wallet: where picked-up cash is banked; upgrades: what a bundle is worth on the table's island; tutorial:
  /// ended by the first table; hiring: its rows sell again at the end. All outlive the table.
  MoneyTable(TableLinks& links, Wallet& wallet, Upgrades& upgrades, Tutorial& tutorial, Hiring& hiring)
      : links_(links), wallet_(wallet), upgrades_(upgrades), tutorial_(tutorial), hiring_(hiring) {}

  static constexpr int kSlotCount = 60;
  /// Most bundles drawn at once. Play piles bundles past the 60 slots on the top one, so a stack taller than this
  /// looks the same; the bundles above it are counted, not drawn.
  static constexpr int kMaxDrawn = 10 * kSlotCount;
  static constexpr int kLayerSlots = 6;
  static constexpr int kRowSlots = 3;
  /// Slot offsets in table units: per column, per layer (up), per row (back).
  static constexpr glm::vec3 kColumnStep{0.02f, 0.0f, 0.0f};
  static constexpr glm::vec3 kLayerStep{0.0f, 0.004f, 0.0f};
  static constexpr glm::vec3 kRowStep{0.0f, 0.0f, -0.01f};
  static constexpr float kFlightSeconds = 1.0f;
  /// How far above the avatar's feet a collected bundle flies to.
  static constexpr float kFlightRise = 2.0f;
  /// Tutorial steps: a VIP payment moves FirstCash -> CollectCash; touching the First table then ends the tutorial.
  static constexpr int kGuidePayStep = TutorialStep::FirstCash;
  static constexpr int kGuideCollectStep = TutorialStep::CollectCash;

  /// Local position of slot `index` (0 to 59) for a stack whose slot 0 is at `start`.
  static glm::vec3 SlotPosition(glm::vec3 start, int index);

  std::array<glm::vec3, kSlotCount> emptys{};  ///< built at the first activation
  glm::vec3 StartPos{-0.02f, 0.004f, 0.005f};
  Prefab cash;                                  ///< one bundle, for rebuilding a stored stack
  std::vector<eng::Ref<eng::GameObject>> objs;  ///< bundles drawn on the table, bottom first
  int Cashcount = 0;                            ///< value of one bundle; the editor value is doubled at start
  eng::Ref<eng::render::TextMesh> text;         ///< "$" and the table's total
  int num = 0;                                  ///< the slot whose key stores the stack height
  int IsNum = 0;                                ///< island number - 1: the island whose balances are credited
  bool First = false;                           ///< the table the tutorial leads to

  /// Rebuilds the stored stack.
  void Init();
  /// The stored stack height by num; null for a slot the profile has no key for.
  IntAttrValue* GetValue() const;
  /// A VIP pays one bundle: the stack's new height is stored now; its picture lands later (Land).
  void Pay();
  /// The picture of a paid bundle arrives (null: it has none): it joins the drawn stack and moves to its slot.
  void Land(eng::GameObject* bundle);
  /// What one bundle pays at pick-up now: Cashcount at the island's bundle upgrade (a running boost comes on top).
  int BundleValue() const;
  /// Bundles the table holds, drawn or not, rising ones included (the stored height).
  int Height() const { return height_; }
  /// Bundles on the table the avatar can take: the paid ones whose picture has landed.
  int Landed() const { return height_ - rising_; }
  /// Bundles now flying from this table to the avatar.
  int InFlight() const { return inFlight_; }

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;

private:
  void Collect(PlayerController& avatar);
  void TakeTop(PlayerController& avatar);
  void Arrived(eng::GameObject& bundle);
  void TutorialEnd();
  void ShowTotal();
  glm::vec3 Slot(int index) const;
  /// Bundles that should be drawn now.
  int ToDraw() const;
  eng::GameObject* TopForFlight();

  TableLinks& links_;
  Wallet& wallet_;  ///< what a taken bundle is credited to, on island IsNum
  Upgrades& upgrades_;
  Tutorial& tutorial_;
  Hiring& hiring_;
  int inFlight_ = 0;
  int height_ = 0;  // the stored height
  int rising_ = 0;  // paid bundles whose picture is still rising
};

}  // namespace GGame

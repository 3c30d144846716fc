#pragma once
// UpgradePanel: the upgrade board's pop-up, a fixed screen in the interface's kSlot object. It shows one row per
// kind the content sells, for one island: the row's text, its level ("Level 2/4") and a buy button with the next
// price, or "MAX" once the last level is bought (and, until the island earns, why nothing is sold yet). It observes the Upgrades model and shows what it holds; a press asks
// the model to buy, and a refusal for want of cash replays the no-money hint. The board's pad opens and closes it.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "framework/Delegate.h"
#include "game/core/Upgrades.h"
#include "ui/UIScreen.h"
#include "ui/UITheme.h"

namespace eng::ui {
class Button;
class Image;
class Text;
}  // namespace eng::ui

namespace GGame {

class UpgradePanel : public UIScreen {
public:
  static constexpr const char* kSlot = "UpgradePop";
  static constexpr const char* kCloseButton = "upgradeClose";
  static constexpr const char* kMaxText = "MAX";
  /// In place of the price while the island earns nothing yet.
  static constexpr const char* kNotEarningText = "After the\nfirst room";
  /// Object names of a row's parts: the level line and, on its button, the price.
  static constexpr const char* kLevelText = "Level";
  static constexpr const char* kPriceText = "Price";
  /// The buy button of a kind's row: "upgrade" + the kind's name ("upgradeWalkSpeed").
  static std::string BuyButton(UpgradeKind kind);

  explicit UpgradePanel(Upgrades& upgrades) : upgrades_(upgrades) {}

  /// Shows the rows of island `islandIndex`.
  void Open(int islandIndex);
  void Close();
  bool IsOpen() const;
  /// The island whose rows show (or last showed).
  int IslandIndex() const { return island_; }

  struct Row {
    UpgradeKind kind;
    eng::Ref<eng::ui::Text> level;
    eng::Ref<eng::GameObject> priceGroup;
    eng::Ref<eng::ui::Image> currency;
    eng::Ref<eng::ui::Text> price;
    eng::Ref<eng::GameObject> max;  ///< shown instead of the price: MAX, or why nothing is sold yet
    eng::Ref<eng::ui::Text> maxText;
  };
  std::vector<Row> rows;                       ///< filled by BuildUpgradePanel
  std::vector<eng::ui::SpritePtr> currencies;  ///< per island index
  std::vector<glm::vec4> tints;                ///< per island index
  float maxFont = 64;                          ///< of "MAX"
  float reasonFont = 34;                       ///< of the two lines that say why nothing is sold yet

  /// Watches the model from now on; BuildUpgradePanel calls it once the rows are built.
  void Observe();
  /// A press on a row's buy button.
  void Press(UpgradeKind kind);

private:
  void Show(const Row& row) const;

  Upgrades& upgrades_;
  bool observing_ = false;
  int island_ = 0;
};

/// Builds the panel's card and a row per line of the model's rules under `slot` (hidden), and its behaviour.
UpgradePanel& BuildUpgradePanel(eng::GameObject& slot, const UITheme& theme, Upgrades& upgrades);

}  // namespace GGame

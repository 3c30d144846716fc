#pragma once
// IslandBanner: a line across the upper screen for the island's big moments, shown for a few seconds: the island
// cleared (its port fully paid) and, the first time the player sails to an island, the currency it pays in
// ("Island 2 pays in gems"), so the counter's jump to another balance is no surprise. The texts and the currency
// names come from the interface theme.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng::ui {
class Text;
}

namespace GGame {

class IslandBanner final : public eng::Behaviour {
public:
  static constexpr float kShowSeconds = 3.0f;
  /// Stored once the player was told the currency of island N (the key ends with N).
  static constexpr const char* kCurrencyToldKey = "CurrencyTold";

  /// The living banner, or null.
  static IslandBanner* Current() { return s_current.Get(); }

  eng::Ref<eng::GameObject> pill;  ///< shown while a line is up
  eng::Ref<eng::ui::Text> line;
  std::string clearedText = "Island {island} cleared!";
  std::string currencyText = "Island {island} pays in {currency}";

  /// The island's port is fully paid.
  void AnnounceCleared(int islandNumber);
  /// The player arrived on an island by sea: its currency, the first time only.
  void AnnounceCurrency(int islandNumber);
  /// The line shown now (empty while hidden).
  std::string shown() const;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

private:
  void Show(const std::string& text, int islandNumber);
  inline static eng::Ref<IslandBanner> s_current;
  float left_ = 0.0f;
};

}  // namespace GGame

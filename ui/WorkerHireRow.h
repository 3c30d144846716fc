#pragma once
// WorkerHireRow: the hiring panel's row for workers, a strip under the panel's card. It shows while the current
// island sells workers (IslandWorkers::Offered); its buttons "leader" and "collector" hire one through the model and
// show the next price, "MAX" once the list is used up, and dim while the balance is short.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/crowd/WorkerRules.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace GGame {

class IslandWorkers;
struct UITheme;

class WorkerHireRow : public eng::Behaviour {
public:
  static constexpr const char* kLeaderButton = "leader";
  static constexpr const char* kCollectorButton = "collector";

  explicit WorkerHireRow(IslandWorkers& model) : model_(model) {}

  eng::Ref<eng::GameObject> strip;  ///< the row's own look, shown while workers are on sale
  eng::Ref<eng::ui::Button> leader, collector;
  eng::Ref<eng::ui::Text> leaderText, collectorText;

  void Hire(WorkerKind kind);
  void Update() override;

private:
  void Show(WorkerKind kind, eng::ui::Button* button, eng::ui::Text* text, int island) const;

  IslandWorkers& model_;
};

/// Builds the row into the hiring panel's slot (the panel's own object) and links its buttons.
WorkerHireRow* AddWorkerRow(eng::GameObject& panelSlot, IslandWorkers& model, const UITheme& theme);

}  // namespace GGame

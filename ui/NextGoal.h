#pragma once
// NextGoal: after the tutorial, points the player at the next opening: the nearest locked stop, building or port
// part whose need or price shows. A guide line runs from the avatar to it; when it lies off screen an arrow at the
// screen's edge points its way with the need. The player turns it off in the settings ("NextGoalEnable").
//
// Openings announce themselves with a GoalTarget beside their need label; a hidden label is no goal. Active targets
// keep themselves in a list, so the search never walks the scene.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng::render {
class LineRenderer;
}

namespace GGame {

class GamePlay;

enum class NeedKind { Recruiters, Guards, Coins };

/// Marks a need label as an opening the pointer may lead to.
class GoalTarget final : public eng::Behaviour {
public:
  NeedKind kind = NeedKind::Coins;
  eng::Ref<eng::render::TextMesh> label;
  /// The need the label shows, or -1 when it shows none.
  int Need() const;

  /// The targets on active objects, in the order they became active.
  static std::span<GoalTarget* const> Active() { return active_; }

  ~GoalTarget() override { Leave(); }
  void OnEnable() override { active_.push_back(this); }
  void OnDisable() override { Leave(); }
  void OnDestroy() override { Leave(); }

private:
  void Leave();
  static inline std::vector<GoalTarget*> active_;
};

class NextGoal final : public eng::Behaviour {
public:
  explicit NextGoal(GamePlay& game) : game(game) {}

  GamePlay& game;  ///< the controller, handed in by the builder
  /// Preference key of the setting; 1 (the default) shows the pointer.
  static constexpr const char* kEnableKey = "NextGoalEnable";
  static constexpr const char* kLineName = "NextGoalLine";
  static bool Enabled();
  static void SetEnabled(bool on);

  eng::Ref<eng::ui::RectTransform> arrow;  ///< the edge arrow (hidden while the goal is on screen)
  eng::Ref<eng::ui::Image> arrowImage;
  eng::Ref<eng::ui::Image> needIcon;
  eng::Ref<eng::ui::Text> needText;

  /// The goal the pointer leads to now, or null.
  GoalTarget* Current() const { return current_.Get(); }

  void LateUpdate() override;
  void OnDisable() override;

private:
  GoalTarget* Pick(glm::vec3 from) const;
  void ShowLine(glm::vec3 from, glm::vec3 to);
  void ShowArrow(const GoalTarget& goal, glm::vec3 to);
  void HideAll();

  eng::Ref<GoalTarget> current_;
  eng::Ref<eng::render::LineRenderer> line_;
  float sinceSearch_ = 1e9f;
  int shownDegrees_ = -1;
  NeedKind shownKind_ = NeedKind::Coins;
};

}  // namespace GGame

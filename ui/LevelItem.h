#pragma once
// LevelItem: one entry of the hall's level list.
#include <glm/glm.hpp>

#include "ui/UIScreen.h"

namespace eng::ui {
class Text;
}  // namespace eng::ui

namespace GGame {

class LevelItem : public eng::Behaviour {
public:
  glm::vec4 LevelTextColorUnlock{1, 1, 1, 1};
  glm::vec4 LevelTextColorLock{0.5f, 0.5f, 0.5f, 1};
  eng::Ref<eng::ui::Text> LevelText;
  eng::Ref<eng::GameObject> UnlockStatus;  ///< shown for a level below the current island number
  eng::Ref<eng::GameObject> NewStatus;     ///< shown for the current one
  eng::Ref<eng::GameObject> LockStatus;    ///< shown for a level above it
  int m_level = 0;

  void Awake() override;
  /// Shows m_level again, for the island number may have changed while the list was hidden.
  void OnEnable() override;
  /// Shows level lv with the status and colour that the current island number gives it.
  void Reset(int lv);
  /// Asks the MainScreen among the parents to play m_level.
  void OnClick();
};

}  // namespace GGame

/*
 * Draws one island entry from the saved progress and passes its clicks to the hall. Reset works
 * out the look from the current island and MainScreen::IslandOpened; OnEnable repeats it.
 */
#include "ui/LevelItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"
#include "ui/MainScreen.h"

namespace GGame {

void LevelItem::Awake() {
  if (auto* button = gameObject().GetComponent<eng::ui::Button>())
    button->onClick.Add([self = eng::Ref<LevelItem>(this)] {
      if (self) self->OnClick();
    });
}

void LevelItem::OnEnable() {
  // 0 means Reset has not yet given this entry a level.
  if (m_level > 0) Reset(m_level);
}

void LevelItem::Reset(int lv) {
  m_level = lv;
  const int current = Game::User().LevelNum();
  const bool opened = MainScreen::IslandOpened(lv);
  if (LevelText) {
    LevelText->text = std::to_string(lv);
    LevelText->color = opened ? LevelTextColorUnlock : LevelTextColorLock;
  }
  for (const auto* status : {&UnlockStatus, &NewStatus, &LockStatus})
    if (*status) (*status)->SetActive(false);
  // Being current wins over being opened. With island 2 current, entry 1 gets UnlockStatus, and so
  // does entry 3 once island 2's port is paid.
  const eng::Ref<eng::GameObject>& shown = lv == current ? NewStatus : opened ? UnlockStatus : LockStatus;
  if (shown) shown->SetActive(true);
}

void LevelItem::OnClick() {
  if (auto* hall = gameObject().GetComponentInParent<MainScreen>()) hall->OnClickLevel(m_level);
}

}  // namespace GGame

#include "game/crowd/LockedLook.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "framework/AttrValue.h"
#include "game/core/Hiring.h"
#include "game/crowd/ZoneContact.h"
#include "game/profile/Game.h"
#include "game/profile/User.h"

namespace GGame {

void LockedLook::Follow(Parts parts, std::vector<BoolAttrValue*> flags, int island, const int& need, bool recruiters,
                        std::function<State()> state) {
  StopFollowing();
  parts_ = std::move(parts);
  island_ = island;
  need_ = &need;
  recruiters_ = recruiters;
  state_ = std::move(state);
  for (BoolAttrValue* flag : flags) followed_.emplace_back(flag, flag->onChanged.Add([this](bool) { Refresh(); }));
  Refresh();
}

void LockedLook::StopFollowing() {
  for (auto& [flag, id] : followed_) flag->onChanged.Remove(id);
  followed_.clear();
}

void LockedLook::Refresh() {
  if (!state_) return;
  const State now = state_();
  const bool marked = !now.open && now.offered;
  SetShown(parts_.marker, marked);
  if (eng::render::TextMesh* label = parts_.needLabel.Get()) {
    if (!now.open) label->text = std::to_string(*need_);
    SetShown(&label->gameObject(), marked);
  }
  if (parts_.zone) SetShown(parts_.zone, now.open || marked);
  if (marked && InPlay()) OfferNeed();
}

void LockedLook::ShowNeedLeft(int left) {
  if (eng::render::TextMesh* label = parts_.needLabel.Get()) {
    label->text = std::to_string(left);
    SetShown(&label->gameObject(), true);
  }
  SetShown(parts_.marker, true);
}

bool LockedLook::Marked() const { return Shown(parts_.marker); }

// Only a building on the island in play offers its need; one on another island offers when that island shows. Every
// island is active for a moment at the start, before the game shows only the current one, so activity cannot tell.
bool LockedLook::InPlay() const { return island_ == 0 || island_ == Game::User().LevelNum(); }

void LockedLook::OfferNeed() {
  if (offered_) return;
  offered_ = true;
  hiring_.AddNeeded(recruiters_ ? HireKind::Recruiter : HireKind::Guard, *need_);
}

}  // namespace GGame

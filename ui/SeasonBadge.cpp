/*
 * Writes the season's bonus into a label at wake-up and after each change event, hiding the badge
 * unless the bonus is above zero.
 */
#include "ui/SeasonBadge.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"

namespace GGame {

void SeasonBadge::Awake() {
  changed_ = season_.changed.Add([self = eng::Ref<SeasonBadge>(this)](int) {
    // The Ref gives null once the badge is gone.
    if (SeasonBadge* badge = self.Get()) badge->Show();
  });
  Show();
}

void SeasonBadge::OnDestroy() { season_.changed.Remove(changed_); }

void SeasonBadge::Show() {
  const int bonus = season_.BonusPercent();
  if (Badge) Badge->SetActive(bonus > 0);
  if (Text) Text->text = fmt::format("+{}%", bonus);
}

}  // namespace GGame

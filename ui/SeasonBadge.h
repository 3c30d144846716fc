#pragma once
// SeasonBadge: the HUD's note of the season's income bonus ("+10%"), shown from the second season on. It follows
// the season's change event.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/Season.h"

namespace GGame {

class SeasonBadge final : public eng::Behaviour {
public:
  /// badge: hidden while there is no bonus; text: where the bonus is written.
  SeasonBadge(Season& season, eng::GameObject& badge, eng::ui::Text& text)
      : Badge(&badge), Text(&text), season_(season) {}

  const eng::Ref<eng::GameObject> Badge;
  const eng::Ref<eng::ui::Text> Text;

  void Awake() override;
  void OnDestroy() override;

private:
  void Show();

  Season& season_;
  eng::Event<int>::Id changed_ = 0;
};

}  // namespace GGame

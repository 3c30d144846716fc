#pragma once
// PausedScreen: stops game time while it exists; a tap on it destroys it, and time runs again however it goes.
#include "engine/ui/PointerEvents.h"
#include "ui/UISingletonScreen.h"

namespace GGame {

class PausedScreen : public UISingletonScreen<PausedScreen>, public eng::ui::IPointerClickHandler {
public:
  void Start() override;
  void OnDestroy() override;
  void OnPointerClick(const eng::ui::PointerEventData& e) override;
};

}  // namespace GGame

#pragma once
// MultiImageButton: a button that tints every graphic on its object and below instead of one target graphic.
// Fades ignore the time scale and include alpha; the colour block's multiplier is not applied.
#include <vector>

#include "engine/core/TweenManager.h"
#include "engine/ui/Button.h"

namespace GGame {

class MultiImageButton : public eng::ui::Button {
protected:
  void DoStateTransition(SelectionState state, bool instant) override;

private:
  std::vector<eng::Tween> m_fades;  // the running cross-fades, one per graphic
};

}  // namespace GGame

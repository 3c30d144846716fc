#pragma once
// The hiring panel as the screen manager sees it: a fixed screen that refreshes its currency icons before it is
// shown. HirePop derives from it.
#include "ui/UIScreen.h"

namespace GGame {

class HirePanel : public UIScreen {
public:
  /// Puts the current island's currency icon on the panel.
  virtual void ChangeImg() = 0;
};

}  // namespace GGame
